// The game's window: resizable, sharp on high-DPI screens (drawn at the drawable's own pixel
// size), with the 16:9 view centred and letterboxed inside it.
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_ptr.h"

namespace sdl {

struct WindowSettings {
  std::string title = "Ice Cream Factory";
  int width = 1280, height = 720;  // screen points
  bool fullscreen = false;
  bool vsync = true;
};

class Window {
 public:
  static constexpr float kAspect = 16.0f / 9.0f;

  // Opens the window and its renderer (the GPU when there is one, else software); nullptr and
  // *error when it cannot. SDL's video must be started already.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string* error);
  ~Window();

  SDL_Window* sdl() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  const ViewMapping& mapping() const { return mapping_; }
  void UpdateMapping();  // re-reads the sizes after a resize or a move to another screen

 private:
  Window() = default;
  WindowPtr window_;
  RendererPtr renderer_;
  ViewMapping mapping_;
};

}  // namespace sdl
