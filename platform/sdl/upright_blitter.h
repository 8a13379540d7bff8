// Upright pictures at their own size drawn straight into a software target: the picture's runs
// of ink laid row by row, opaque runs copied, the rest blended, clear pixels never touched.
#pragma once

#include <SDL2/SDL.h>

#include "platform/sdl/blit_source.h"

namespace sdl {

// Draws the `part` of `source` (its pixels) pixel for pixel with its top-left at (x, y) of the
// view, mirrored as asked, tinted by color, blended over what is there, and cut to the target.
void BlitUpright(const BlitSource& source, SDL_Rect part, int x, int y, bool flip_x, bool flip_y, SDL_Color color,
                 const BlitTarget& target);

}  // namespace sdl
