// A small task a young child cannot do, before anything meant for grown-ups (a link out of the
// game, the consent form's choices): hold the button down for three seconds. Letting go starts
// the count again. The behaviour sits on the button; `Panel` is what is shown while it asks.
#pragma once

#include <functional>

#include "platform/engine/behaviour.h"
#include "platform/engine/screen_widgets.h"

namespace game {

class ParentalGate : public engine::Behaviour {
  ENGINE_CLASS(ParentalGate)
 public:
  static constexpr float kHoldSeconds = 3.0f;

  engine::ObjectRef Panel;  // shown while the gate asks; holds the button
  engine::ComponentRef<engine::ScreenImage> Progress;  // fills while the button is held (optional)

  // Shows the panel; passed runs on the main thread once a grown-up has held the button.
  void Ask(std::function<void()> passed);
  void Cancel();  // the panel goes; nothing runs
  bool asking() const { return static_cast<bool>(passed_); }

  void OnPress(const engine::PointerEvent&) override { holding_ = true; }
  void OnRelease(const engine::PointerEvent&) override;
  void OnUpdate(float dt) override;

 private:
  void ShowProgress();
  std::function<void()> passed_;
  bool holding_ = false;
  float held_ = 0;
};

// The gate on the object at path, if there is one.
ParentalGate* FindParentalGate(const engine::ObjectRef& gate_object);

}  // namespace game
