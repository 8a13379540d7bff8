#include "platform/sdl/screenshot.h"

#include <SDL2/SDL_image.h>

#include "platform/sdl/pixels.h"

namespace sdl {

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string* error) {
  if (!surface || IMG_SavePNG(surface, path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + (surface ? IMG_GetError() : "no picture");
    return false;
  }
  return true;
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error) {
  SDL_Rect view;
  SDL_RenderGetViewport(renderer, &view);
  SurfacePtr shot = NewSurface(view.w, view.h);
  if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  // A frame is opaque; the read leaves alpha as the target had it, which a PNG viewer shows as holes.
  for (int y = 0; y < shot->h; ++y) {
    uint32_t* row = Row(shot.get(), y);
    for (int x = 0; x < shot->w; ++x) row[x] |= 0xFF000000u;
  }
  return SaveSurfacePng(shot.get(), path, error);
}

}  // namespace sdl
