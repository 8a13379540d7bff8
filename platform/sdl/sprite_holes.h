// Holes through a sprite's picture where masks lie over it: the bites out of an ice cream show
// whatever is behind, not a disc painted on top.
#pragma once

#include <span>
#include <string>

#include <SDL2/SDL.h>

#include "platform/content/asset_catalog.h"
#include "platform/engine/name.h"
#include "platform/sdl/fonts.h"

namespace sdl {

struct SpriteHole {
  engine::Name mask;  // the sprite whose shape is cut out
  float x = 0, y = 0;  // its centre, as fractions of the holed sprite's box (0..1, y down)
  float w = 0, h = 0;  // its size, as fractions of that box
};

// Makes pixels of `picture` transparent under each hole's mask, painted at the hole's size;
// a mask that is not in the catalog cuts nothing.
void CutHoles(SDL_Surface* picture, std::span<const SpriteHole> holes, const content::AssetCatalog& catalog,
              Fonts& fonts, float pixels_per_unit);

// A short text naming the sprite and its holes (to a quarter pixel of a 256-pixel box), so
// the same bites find the same picture again.
std::string HolesKey(engine::Name sprite, std::span<const SpriteHole> holes);

}  // namespace sdl
