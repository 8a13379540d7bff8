/*
 * Runs a hold-to-confirm gate: Ask stores a callback and shows the panel, a press starts the
 * count, and OnUpdate adds frame time until the hold is long enough, then runs the callback once.
 * The stored callback is what marks the gate as asking, so Cancel and completion both clear it.
 */
#include "ads/parental_gate.h"

#include <utility>

#include "platform/engine/world.h"

namespace game {

void ParentalGate::Ask(std::function<void()> passed) {
  passed_ = std::move(passed);
  holding_ = false;
  held_ = 0;
  ShowProgress();
  if (engine::GameObject* panel = Panel.get()) panel->SetActive(true);
}

void ParentalGate::Cancel() {
  passed_ = nullptr;
  holding_ = false;
  if (engine::GameObject* panel = Panel.get()) panel->SetActive(false);
}

void ParentalGate::OnRelease(const engine::PointerEvent&) {
  holding_ = false;
  held_ = 0;  // a child's quick taps add up to nothing
  ShowProgress();
}

void ParentalGate::OnUpdate(float dt) {
  if (!holding_ || !passed_) return;
  held_ += dt;
  ShowProgress();
  if (held_ + 1e-4f < kHoldSeconds) return;
  // Emptied before the call, so the callback may itself call Ask without its new request being
  // wiped.
  std::function<void()> passed = std::exchange(passed_, nullptr);
  holding_ = false;
  if (engine::GameObject* panel = Panel.get()) panel->SetActive(false);
  passed();
}

void ParentalGate::ShowProgress() {
  if (engine::ScreenImage* bar = Progress.get()) bar->SetFill(held_ / kHoldSeconds);
}

ParentalGate* FindParentalGate(const engine::ObjectRef& gate_object) {
  engine::GameObject* o = gate_object.get();
  return o ? o->GetBehaviour<ParentalGate>() : nullptr;
}

ENGINE_DEFINE_CLASS(ParentalGate, engine::Behaviour, c) {
  c.Field("Panel", &ParentalGate::Panel);
  c.Field("Progress", &ParentalGate::Progress);
  c.Method("Cancel", &ParentalGate::Cancel);
}

}  // namespace game
