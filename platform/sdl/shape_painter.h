// Paints the vector shapes of the catalog (rounded rectangles, circles, ellipses, hearts, stars,
// polygons) into a surface, with soft anti-aliased edges and an optional inset outline.
#pragma once

#include <SDL2/SDL.h>

#include "platform/content/sprite_entry.h"

namespace sdl {

// Paints entry's shape filling `area` of dst (pixels), over what is there. pixels_per_unit turns
// the entry's world-unit corner and outline widths into pixels.
void PaintShape(const content::SpriteEntry& entry, SDL_Surface* dst, SDL_FRect area, float pixels_per_unit);

}  // namespace sdl
