/*
 * Drains SDL's event queue and turns mouse and touch events into presses, moves and releases
 * queued on the world's input. down_ is the shared state: a press is taken only when it is kNone,
 * and moves and releases only from the source that holds it. So each release follows its own
 * press, even when mouse and fingers are used together.
 */
#include "platform/sdl/input_pump.h"

#include "platform/sdl/window.h"

namespace sdl {

using engine::PointerPhase;

void InputPump::Pointer(engine::World& world, PointerPhase phase, engine::Vec2 at) {
  // Kept for the focus-lost case, which has no position of its own.
  last_ = at;
  world.input().Queue(phase, at);
}

bool InputPump::Handle(const SDL_Event& e, engine::World& world, const ViewMapping& mapping) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return false;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID. Without this check
      // one tap could arrive both as a finger and as a mouse press.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || down_ != Source::kNone) break;
      down_ = Source::kMouse;
      Pointer(world, PointerPhase::kPress, mapping.FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Movement with no button held is dropped, so the world sees drags but no hovering.
      if (e.motion.which == SDL_TOUCH_MOUSEID || down_ != Source::kMouse) break;
      Pointer(world, PointerPhase::kMove, mapping.FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || down_ != Source::kMouse) break;
      down_ = Source::kNone;
      Pointer(world, PointerPhase::kRelease, mapping.FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_FINGERDOWN:
      if (down_ != Source::kNone) break;  // a second finger is ignored until the first lifts
      down_ = Source::kFinger;
      // Remembered so that another finger moving or lifting does not disturb this press.
      finger_ = e.tfinger.fingerId;
      Pointer(world, PointerPhase::kPress, mapping.FromNormalized(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (down_ != Source::kFinger || e.tfinger.fingerId != finger_) break;
      Pointer(world, PointerPhase::kMove, mapping.FromNormalized(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (down_ != Source::kFinger || e.tfinger.fingerId != finger_) break;
      down_ = Source::kNone;
      Pointer(world, PointerPhase::kRelease, mapping.FromNormalized(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_WINDOWEVENT:
      // Losing the window mid-press (a call, a switch of app) would leave the press stuck.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && down_ != Source::kNone) {
        // With down_ cleared, the button or finger lifting later is ignored instead of giving a
        // second release.
        down_ = Source::kNone;
        Pointer(world, PointerPhase::kRelease, last_);
      }
      break;
    default:
      break;
  }
  return true;
}

bool InputPump::Poll(engine::World& world, Window& window) {
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
      // Done before this event is handled, so the events after it in the queue are mapped with the
      // new view.
      window.UpdateMapping();
      world.SetViewport(window.mapping().ViewSize());
    }
    // Handle stands on the left of && so that it still runs after a quit event; once false, the
    // result stays false.
    running = Handle(e, world, window.mapping()) && running;
  }
  return running;
}

}  // namespace sdl
