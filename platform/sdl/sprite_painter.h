// Turns one catalog entry into pixels: SVG drawings rasterised at the asked size, emoji glyphs scaled from the colour bitmap font, shapes
// painted, texts set in the rounded face, composites layer by layer.
#pragma once

#include "platform/content/sprite_entry.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_ptr.h"

namespace sdl {

// A new surface of entry.size x pixels_per_unit holding the picture; false in *complete when a
// part could not be drawn (a missing font or glyph), which the caller reports.
SurfacePtr PaintSprite(const content::SpriteEntry& entry, float pixels_per_unit, Fonts& fonts, bool* complete);

// A pink and white square with a bold "?" in it: what a missing picture looks like.
SurfacePtr PaintPlaceholder(int w, int h);

}  // namespace sdl
