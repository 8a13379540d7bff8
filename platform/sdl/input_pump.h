// Hands SDL's mouse and touch events to the world's input as presses, drags and releases in
// the view's pixels (bars and high-DPI scaling taken out). One pointer at a time: the first
// finger down, or the left mouse button.
#pragma once

#include <SDL2/SDL.h>

#include "platform/engine/world.h"
#include "platform/sdl/letterbox.h"

namespace sdl {

class Window;

class InputPump {
 public:
  // Takes every waiting event; a resize re-fits the view and the world's viewport.
  // Returns false when the player or the system asked to quit.
  bool Poll(engine::World& world, Window& window);
  // Handles one event with the given mapping; returns false for a quit event.
  bool Handle(const SDL_Event& event, engine::World& world, const ViewMapping& mapping);

 private:
  void Pointer(engine::World& world, engine::PointerPhase phase, engine::Vec2 at);

  enum class Source { kNone, kMouse, kFinger };
  Source down_ = Source::kNone;
  SDL_FingerID finger_ = 0;
  engine::Vec2 last_;  // where the pointer was last seen, for a release the system swallowed
};

}  // namespace sdl
