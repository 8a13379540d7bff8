// Textures of the catalog's sprites, painted once per resolution and kept; texts of the screen
// layer, kept while they are shown; and pictures handed over at run time (downloads).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/content/asset_catalog.h"
#include "platform/engine/name.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/sprite_holes.h"

namespace sdl {

struct TextImage {
  SDL_Texture* texture = nullptr;  // white letters; tint with colour and alpha mods
  int w = 0, h = 0;                // pixels
  int line_px = 0;                 // the line height it was set at
};

class SpriteAtlas {
 public:
  SpriteAtlas(SDL_Renderer* renderer, const content::AssetCatalog& catalog);
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Chooses the sprites' resolution for a view of this many pixels per world unit. On a GPU
  // sprites are painted a step above it, so a small resize keeps every texture; in software
  // they are painted at the view's own resolution, where copying beats scaling by far.
  void SetPixelsPerUnit(float view_pixels_per_unit);
  float texture_pixels_per_unit() const { return texture_ppu_; }

  SDL_Texture* Sprite(engine::Name id);  // a visible placeholder (logged once) when unknown or unpaintable
  // The sprite with holes through it; kept while it is drawn, so a bite costs one painting.
  SDL_Texture* Sprite(engine::Name id, std::span<const SpriteHole> holes);
  SDL_Texture* White();                  // one white pixel: plain coloured rectangles
  SDL_Texture* Sparkle();                // a soft four-pointed star for particles
  // White text with lines about line_px tall; kept until it has gone unused for a few seconds.
  const TextImage& Text(const std::string& text, int line_px, int align);
  // A picture handed over at run time (PNG or JPEG bytes), decoded once per key and bytes after
  // its header passes engine::PictureProblem; broken bytes draw the placeholder, logged once per
  // key. Without bytes, the catalog sprite `key`.
  SDL_Texture* Picture(engine::Name key, const std::shared_ptr<const std::vector<uint8_t>>& bytes);
  void EndFrame();                       // forgets texts nobody drew for a while
  size_t cached_sprites() const { return sprites_.size(); }

 private:
  SDL_Texture* Upload(SDL_Surface* surface);
  SDL_Texture* Placeholder();

  SDL_Renderer* renderer_;
  const content::AssetCatalog& catalog_;
  Fonts fonts_;
  bool exact_ = false;  // a software renderer
  float texture_ppu_ = 0;
  std::unordered_map<engine::Name, TexturePtr> sprites_;
  struct LoadedPicture {
    TexturePtr texture;                 // none when the bytes were broken
    std::shared_ptr<const std::vector<uint8_t>> source;  // the bytes it came from, kept so no new bytes can share their address
  };
  std::unordered_map<engine::Name, LoadedPicture> pictures_;
  std::unordered_set<engine::Name> missing_;  // ids already reported, drawn as the placeholder
  TexturePtr placeholder_, white_, sparkle_;
  struct CachedText {
    TexturePtr texture;
    TextImage image;
    uint64_t last_used = 0;
  };
  std::unordered_map<std::string, CachedText> texts_;
  struct CachedHoled {
    TexturePtr texture;
    uint64_t last_used = 0;
  };
  std::unordered_map<std::string, CachedHoled> holed_;
  std::string key_;  // reused for lookups, so a frame of unchanged texts allocates nothing
  uint64_t frame_ = 0;
};

}  // namespace sdl
