/*
 * Opens an SDL window with its renderer and keeps the mapping between window points, output pixels
 * and the letterboxed view. Open creates the window, the renderer and the mapping in that order,
 * as each needs the one before; on failure the half-built Window frees what it holds. The mapping
 * is a stored copy of the sizes, so it goes stale until UpdateMapping runs again.
 */
#include "platform/sdl/window.h"

#include "platform/engine/log.h"

namespace sdl {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* error) {
  // SDL reads this hint as each texture is created, so it is set before there is a renderer to
  // make any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // One finger is the game's pointer: touches must not also arrive as mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::unique_ptr<Window> w(new Window());
  w->window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.width, settings.height, flags));
  if (!w->window_) {
    *error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_.get(), 320, 180);
  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
  if (!w->renderer_) {
    // The error text is read before the second attempt, which could overwrite it.
    engine::Log::Info(std::string("window: no GPU renderer (") + SDL_GetError() + "); drawing in software");
    w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!w->renderer_) {
    *error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  w->UpdateMapping();
  return w;
}

Window::~Window() {
  // The renderer draws into the window, so it must go first.
  renderer_.reset();
  window_.reset();
}

void Window::UpdateMapping() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  mapping_.view = FitView(pw, ph, kAspect);
  mapping_.window_w = ww;
  mapping_.window_h = wh;
  // An output 2560 pixels wide for a window of 1280 points gives 2.0; a zero size falls back to 1
  // instead of dividing by zero.
  mapping_.points_to_pixels_x = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  mapping_.points_to_pixels_y = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
}

}  // namespace sdl
