/*
 * Builds a chain of surface, SDL software renderer, atlas and Renderer, then draws worlds into the
 * surface and reads its pixels back. If the surface or the SDL renderer fails, the constructor
 * stops with error_ set and renderer_ null, which is what ok() tests.
 */
#include "platform/sdl/offscreen_view.h"

#include "platform/sdl/pixels.h"
#include "platform/sdl/screenshot.h"

namespace sdl {

OffscreenView::OffscreenView(const content::AssetCatalog& catalog, int width, int height) {
  surface_ = NewSurface(width, height);
  if (!surface_) {
    error_ = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture: " + SDL_GetError();
    return;
  }
  sdl_renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!sdl_renderer_) {
    error_ = std::string("cannot start the software renderer: ") + SDL_GetError();
    return;
  }
  atlas_ = std::make_unique<SpriteAtlas>(sdl_renderer_.get(), catalog);
  renderer_ = std::make_unique<Renderer>(sdl_renderer_.get(), *atlas_);
  // Both renderers now point at surface_, which is declared first among the members and so is
  // destroyed last.
  renderer_->SetSoftwareTarget(surface_.get());
}

OffscreenView::~OffscreenView() {
  // Textures belong to the renderer: they go first.
  renderer_.reset();
  atlas_.reset();
}

void OffscreenView::Draw(const engine::World& world) {
  if (!ok()) return;
  renderer_->Draw(world, SDL_Rect{0, 0, surface_->w, surface_->h});
  // Flushes drawing that SDL may still hold in its batch; PixelAt and SavePng read the surface
  // directly.
  SDL_RenderPresent(sdl_renderer_.get());
}

SDL_Color OffscreenView::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 255};
  const uint32_t p = Row(surface_.get(), y)[x];
  // Unpacks ARGB8888: 0xFF102030 gives r 16, g 32, b 48, a 255.
  return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
}

bool OffscreenView::SavePng(const std::string& path, std::string* error) const {
  if (!ok()) {
    if (error) *error = error_;
    return false;
  }
  return SaveSurfacePng(surface_.get(), path, error);
}

std::string RenderToPng(const engine::World& world, const content::AssetCatalog& catalog, int width, int height,
                        const std::string& path) {
  OffscreenView view(catalog, width, height);
  if (!view.ok()) return view.error();
  view.Draw(world);
  std::string error;
  // An empty string means success, so callers test the result for being empty.
  return view.SavePng(path, &error) ? "" : error;
}

}  // namespace sdl
