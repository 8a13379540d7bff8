// Draws a world into memory with SDL's software renderer: no display, no window, no GPU.
// Headless runs take screenshots with it, and tests read its pixels.
#pragma once

#include <memory>
#include <string>

#include "platform/content/asset_catalog.h"
#include "platform/engine/world.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/sprite_atlas.h"

namespace sdl {

class OffscreenView {
 public:
  // A width x height picture (1280 x 720 matches the world's default viewport).
  OffscreenView(const content::AssetCatalog& catalog, int width, int height);
  ~OffscreenView();
  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }  // why !ok

  void Draw(const engine::World& world);                 // the world's current frame
  SDL_Color PixelAt(int x, int y) const;                 // of the last Draw; opaque black outside
  bool SavePng(const std::string& path, std::string* error) const;
  const RenderStats& stats() const { return renderer_->stats(); }
  SpriteAtlas& atlas() { return *atlas_; }

 private:
  SurfacePtr surface_;
  RendererPtr sdl_renderer_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<Renderer> renderer_;
  std::string error_;
};

// Draws world once at width x height and writes it to path as PNG. "" or why it failed.
std::string RenderToPng(const engine::World& world, const content::AssetCatalog& catalog, int width, int height,
                        const std::string& path);

}  // namespace sdl
