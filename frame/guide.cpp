/*
 * Walks a child through an ordered list of steps, drawing one hint, releasing that step's touch
 * targets and speaking its phrase. Changes of step go through Enter, which resets the per-step
 * state, passes over steps that have already ended and schedules the phrase. OnUpdate then polls
 * the current step's end conditions, answers presses on blocked objects and reminds after quiet
 * time. Restart sizes arrived_ before the first Enter, as the notes on objects seen outlive single
 * steps.
 */
#include "frame/guide.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace game {
namespace {

// Hints are hidden by their alpha, not their active flag, so that a mode's own code may keep
// showing and hiding them (while an item is held, say) without ever putting up a second hint.
void SetDrawn(engine::GameObject& o, bool drawn) {
  const float alpha = drawn ? 1.0f : 0.0f;
  if (auto* s = o.sprite()) s->color.a = alpha;
  if (auto* i = o.Get<engine::ScreenImage>()) i->color.a = alpha;
  for (engine::GameObject* child : o.children()) SetDrawn(*child, drawn);
}

// Whether the mode has made the object ready for a finger; the guide's own holds don't count.
bool TakesTouches(const engine::GameObject& o) {
  return o.live() && o.collider() && o.collider()->enabled;
}

constexpr float kWiggleDegrees = 22;
constexpr float kWiggleSeconds = 0.7f;
constexpr double kRemindGap = 1.5;  // a burst of early presses is answered once

}  // namespace

// The first showing starts the guide; a later one keeps the step reached and restarts the quiet
// clock, so time spent hidden does not count as idle.
void Guide::OnShown() {
  if (!begun_) {
    Restart();
    return;
  }
  ShowHints();
  ApplyBlocks();
  quiet_since_ = world().time();
}

void Guide::Restart() {
  begun_ = true;
  presses_seen_ = world().input().presses();
  blocked_seen_ = world().input().blocked_presses();
  arrived_.assign(Steps.size(), Arrived{});
  Enter(0);
}

void Guide::Enter(int index) {
  current_ = index;
  used_seen_ready_ = false;
  idle_reminders_ = 0;
  ApplyBlocks();
  WatchComingSteps();
  // A step whose end has already happened is passed at once.
  while (current_ < static_cast<int>(Steps.size()) && StepEndedByItself(current_)) {
    ++current_;
    // The flag belongs to one step's object; carried over, it could end the next step before its
    // object was ever ready.
    used_seen_ready_ = false;
    ApplyBlocks();
  }
  CurrentStep = current_ < static_cast<int>(Steps.size()) ? Steps[current_].Name : std::string();
  ShowHints();
  ApplyBlocks();
  quiet_since_ = world().time();
  if (SayOnStart && !done()) {
    // SayAfter 0 speaks on the next update; at -1 a step entered at time 10 with SayDelay 1 speaks
    // at 11.
    const float after = Steps[current_].SayAfter;
    say_at_ = world().time() + (after >= 0 ? after : SayDelay);
  } else {
    say_at_ = -1;
  }
  if (!done()) {
    if (engine::GameObject* hint = Steps[current_].Hint.get()) hint->SetActive(true);
  }
}

// Looks ahead to the last step, because a later step's object may come and go before its turn.
// Flags are only raised here; Restart clears them.
void Guide::WatchComingSteps() {
  for (size_t i = static_cast<size_t>(std::max(current_, 0)); i < Steps.size() && i < arrived_.size(); ++i) {
    const GuideStep& step = Steps[i];
    Arrived& seen = arrived_[i];
    if (engine::GameObject* o = step.UntilHidden.get(); o && o->live()) seen.hidden_one = true;
    if (engine::GameObject* o = step.UntilUntouchable.get(); o && TakesTouches(*o)) seen.untouchable_one = true;
    for (const engine::ObjectRef& ref : step.UntilAllHidden)
      if (engine::GameObject* o = ref.get(); o && o->live()) seen.all_hidden_ones = true;
  }
}

// Not a pure test: it records used_seen_ready_, so a call that returns false can make the next one
// return true.
bool Guide::StepEndedByItself(int index) {
  const GuideStep& step = Steps[index];
  const Arrived seen = index < static_cast<int>(arrived_.size()) ? arrived_[index] : Arrived{};
  if (engine::GameObject* o = step.UntilShown.get(); o && o->live()) return true;
  if (engine::GameObject* o = step.UntilHidden.get(); o && seen.hidden_one && !o->live()) return true;
  // Looks at the collider alone: an object hidden with its collider still enabled does not end the
  // step here.
  if (engine::GameObject* o = step.UntilUntouchable.get();
      o && seen.untouchable_one && (!o->collider() || !o->collider()->enabled))
    return true;
  for (const engine::ObjectRef& ref : step.UntilAnyShown)
    if (engine::GameObject* o = ref.get(); o && o->live()) return true;
  if (!step.UntilAllHidden.empty() && seen.all_hidden_ones) {
    bool any_live = false;
    for (const engine::ObjectRef& ref : step.UntilAllHidden)
      if (engine::GameObject* o = ref.get(); o && o->live()) any_live = true;
    if (!any_live) return true;
  }
  if (engine::GameObject* o = step.UntilReady.get(); o && TakesTouches(*o)) return true;
  engine::GameObject* used = step.UntilUsed.get();
  const bool ready = used && TakesTouches(*used);
  // Ends on the change from ready to not ready, so an object still waiting to be readied leaves
  // the step open.
  if (used_seen_ready_ && !ready) return true;
  if (ready) used_seen_ready_ = true;
  return false;
}

void Guide::ShowHints() const {
  const engine::GameObject* now = done() ? nullptr : Steps[current_].Hint.get();
  for (const GuideStep& step : Steps)
    if (engine::GameObject* hint = step.Hint.get(); hint && hint != now) SetDrawn(*hint, false);
  for (const engine::ObjectRef& ref : KeepHidden)
    if (engine::GameObject* hint = ref.get()) SetDrawn(*hint, false);
  // Drawn last, so that a hint also listed in KeepHidden, or lying under another step's hint,
  // still ends up visible.
  if (now) SetDrawn(*Steps[current_].Hint.get(), true);
}

void Guide::ApplyBlocks() const {
  // An object listed by several steps waits for the first of them.
  for (size_t i = current_ + 1; i < Steps.size(); ++i)
    for (const engine::ObjectRef& ref : Steps[i].Touch)
      if (engine::GameObject* o = ref.get()) o->SetTouchBlocked(true);
  // Runs after the blocking loop so that release wins: with an object in steps 1 and 3 and step 1
  // current, the first loop blocks it and this one frees it.
  for (size_t i = 0; i <= static_cast<size_t>(current_) && i < Steps.size(); ++i)
    for (const engine::ObjectRef& ref : Steps[i].Touch)
      if (engine::GameObject* o = ref.get()) o->SetTouchBlocked(false);
}

void Guide::OnUpdate(float) {
  if (done()) return;
  WatchComingSteps();
  if (StepEndedByItself(current_)) {
    Enter(current_ + 1);
    // Steps[current_] below would be out of range once the last step has ended.
    if (done()) return;
  }
  engine::InputRouter& input = world().input();
  const double now = world().time();
  if (input.blocked_presses() != blocked_seen_) {
    // Recorded even when the gap suppresses the answer, so the press is dropped, not answered
    // late: after a reminder at 10.0, a press at 11.0 gets none and one at 11.5 does.
    blocked_seen_ = input.blocked_presses();
    if (now - reminded_at_ >= kRemindGap) Remind();
  }
  if (input.presses() != presses_seen_ || input.pressed()) {
    presses_seen_ = input.presses();
    quiet_since_ = now;
    idle_reminders_ = 0;
  }
  if (say_at_ >= 0 && now >= say_at_) {
    say_at_ = -1;
    Say(Steps[current_]);
  }
  // Each reminder without an answer waits twice as long as the last, up to four times.
  if (now - quiet_since_ >= IdleSeconds * (1 << std::min(idle_reminders_, 2))) {
    Remind();
    // With IdleSeconds at 6 the waits are 6, 12, then 24 seconds for every later one, until a
    // touch or a new step resets the count.
    ++idle_reminders_;
  }
}

void Guide::Remind() {
  if (done()) return;
  // The phrase is spoken below, so a pending step-start one would repeat it.
  say_at_ = -1;
  quiet_since_ = reminded_at_ = world().time();
  if (engine::GameObject* hint = Steps[current_].Hint.get(); hint && hint->live())
    world().tweens().Shake(*hint, kWiggleDegrees, kWiggleSeconds, 0);
  Say(Steps[current_]);
}

void Guide::Say(const GuideStep& step) {
  voice_.Play(object(), step.Say, "Guide");
}

void Guide::Complete(const std::string& step) {
  if (!begun_ || done()) return;
  for (size_t i = 0; i < Steps.size(); ++i) {
    if (Steps[i].Name != step) continue;
    // With step 1 current, completing step 2 enters step 3 and so ends both.
    if (static_cast<int>(i) >= current_) Enter(static_cast<int>(i) + 1);
    return;  // an earlier step is already done
  }
  engine::Log::Once("guide-step:" + object().Path() + ":" + step, engine::LogLevel::kError,
                    "guide on '" + object().Path() + "' has no step named '" + step + "'");
}

void Guide::Next() {
  if (begun_ && !done()) Enter(current_ + 1);
}

void CompleteGuideStep(engine::GameObject* object, std::string_view step) {
  if (!object) return;
  if (auto* guide = object->GetBehaviour<Guide>()) guide->Complete(std::string(step));
}

ENGINE_DEFINE_RECORD(GuideStep, r) {
  r.Field("Name", &GuideStep::Name);
  r.Field("Hint", &GuideStep::Hint);
  r.Field("Touch", &GuideStep::Touch);
  r.Field("Say", &GuideStep::Say);
  r.Field("SayAfter", &GuideStep::SayAfter);
  r.Field("UntilShown", &GuideStep::UntilShown);
  r.Field("UntilHidden", &GuideStep::UntilHidden);
  r.Field("UntilUntouchable", &GuideStep::UntilUntouchable);
  r.Field("UntilAnyShown", &GuideStep::UntilAnyShown);
  r.Field("UntilAllHidden", &GuideStep::UntilAllHidden);
  r.Field("UntilReady", &GuideStep::UntilReady);
  r.Field("UntilUsed", &GuideStep::UntilUsed);
}

ENGINE_DEFINE_CLASS(Guide, engine::Behaviour, c) {
  c.Field("Steps", &Guide::Steps);
  c.Field("KeepHidden", &Guide::KeepHidden);
  c.Field("IdleSeconds", &Guide::IdleSeconds);
  c.Field("SayDelay", &Guide::SayDelay);
  c.Field("SayOnStart", &Guide::SayOnStart);
  c.Field("CurrentStep", &Guide::CurrentStep);
  c.Method("Complete", &Guide::Complete);
  c.Method("Next", &Guide::Next);
  c.Method("Restart", &Guide::Restart);
  c.Method("Remind", &Guide::Remind);
}

}  // namespace game
