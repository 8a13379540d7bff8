/*
 * Cuts mask shapes out of a painted picture by lowering its alpha in place, and builds the text
 * key under which the result can be cached. Holes are given as fractions of the picture, so the
 * same list fits any resolution. They are cut one after another, so overlapping soft edges add up.
 */
#include "platform/sdl/sprite_holes.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/pixels.h"
#include "platform/sdl/sprite_painter.h"

namespace sdl {

void CutHoles(SDL_Surface* picture, std::span<const SpriteHole> holes, const content::AssetCatalog& catalog,
              Fonts& fonts, float ppu) {
  for (const SpriteHole& hole : holes) {
    const content::SpriteEntry* entry = catalog.Sprite(hole.mask);
    if (!entry) continue;
    const float w = hole.w * static_cast<float>(picture->w), h = hole.h * static_cast<float>(picture->h);
    if (w < 1 || h < 1) continue;
    // The mask painted at the size it covers on this picture.
    content::SpriteEntry sized = *entry;
    // PaintSprite multiplies by ppu again: a mask 64 pixels wide at 96 per unit becomes 0.667
    // units.
    sized.size = {w / ppu, h / ppu};
    bool complete = true;
    SurfacePtr shape = PaintSprite(sized, ppu, fonts, &complete);
    if (!shape) continue;
    const int x0 = static_cast<int>(std::lround(hole.x * static_cast<float>(picture->w) - static_cast<float>(shape->w) / 2));
    const int y0 = static_cast<int>(std::lround(hole.y * static_cast<float>(picture->h) - static_cast<float>(shape->h) / 2));
    // Starting at -y0 skips mask rows above the picture, and the second condition those below it;
    // columns work alike.
    for (int sy = std::max(0, -y0); sy < shape->h && y0 + sy < picture->h; ++sy) {
      const uint32_t* from = Row(shape.get(), sy);
      uint32_t* to = Row(picture, y0 + sy);
      for (int sx = std::max(0, -x0); sx < shape->w && x0 + sx < picture->w; ++sx) {
        const uint32_t cut = from[sx] >> 24;
        if (cut == 0) continue;
        uint32_t& p = to[x0 + sx];
        // A cut of 255 leaves nothing, and 128 on an opaque pixel leaves 127.
        const uint32_t kept = (p >> 24) * (255 - cut) / 255;
        p = (p & 0x00FFFFFFu) | kept << 24;
      }
    }
  }
}

std::string HolesKey(engine::Name sprite, std::span<const SpriteHole> holes) {
  std::string key = sprite.str();
  auto add = [&key](float v) {
    key.push_back(' ');
    key += std::to_string(static_cast<long>(std::lround(v * 1024)));
  };
  for (const SpriteHole& hole : holes) {
    key.push_back('|');
    key += hole.mask.str();
    add(hole.x), add(hole.y), add(hole.w), add(hole.h);
  }
  return key;
}

}  // namespace sdl
