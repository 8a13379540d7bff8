// The small base of a mode controller: its class-wide `instance`, and the two tween routines
// whose ends reach the mode's own object. A mode adds only its own fields and steps:
//   class CakeCuttingMode : public ModeController<CakeCuttingMode> {
//     ENGINE_CLASS(CakeCuttingMode)
//     ...
//   };
//   ENGINE_DEFINE_CLASS(CakeCuttingMode, engine::Behaviour, c) { ... }
// Its list fields are reached with ListAt(*this, Items, 0) or EntryOf(*this, Items, 0)
// (frame/list_at.h), whose messages name the field as the class table does; its delivered
// flags are cleared with GameManager_F_Live::ClearDelivered(n) when it starts.
#pragma once

#include <string_view>

#include "frame/mode_tweens.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/easing.h"

namespace game {

// `Base` is a family's own common base (itself a behaviour), when a family of modes has one.
template <class Self, class Base = engine::Behaviour>
class ModeController : public Base {
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<Self> instance;

  // A mode with its own created step calls this one first.
  void OnCreated() override { instance = static_cast<Self*>(this); }

  // Turns `target` to the z angle `z_degrees`, then calls `next` by name on this mode's object.
  void RotateGameObject_At_ZAxis(engine::GameObject* target, float z_degrees, float time, float delay,
                                 engine::Ease ease, std::string_view next) {
    RotateZThenCall(this->object(), target, z_degrees, time, delay, ease, next);
  }
  // Scales `target` to (x, y), then calls `next` by name on this mode's object.
  void ScaleGameObject(engine::GameObject* target, float x, float y, float time, float delay, engine::Ease ease,
                       std::string_view next) {
    ScaleThenCall(this->object(), target, x, y, time, delay, ease, next);
  }
};

}  // namespace game
