// The guide: one hint at a time on what a child can do now.
//
// A mode says only its steps, in order, on a `Guide` behaviour (usually on the mode's object):
//
//   {"class": "Guide", "Steps": [
//     {"Name": "milk", "Hint": "Modes/Mixing/HintMilk", "Say": "say_pour_milk",
//      "Touch": ["Modes/Mixing/MilkGroup/MilkBottle"], "UntilUsed": "Modes/Mixing/MilkGroup/MilkBottle"},
//     {"Name": "eggs", "Hint": "Modes/Mixing/HintEgg1", "Say": "say_crack_eggs",
//      "Touch": ["Modes/Mixing/Egg1", "Modes/Mixing/Egg2"]}]}
//
// - Only the current step's `Hint` is drawn; every other step's hint stays invisible even when the
//   mode's own code shows it. The current hint is shown when its step comes.
// - `Touch` objects (and their children) take no touches until their step comes, so no step can
//   be skipped. A press on one of them early wiggles the current hint and says its phrase.
// - A step ends by name: scene data calls "Complete" with the step's name (a tween end, an
//   animation event, a button), code calls CompleteGuideStep(object, "eggs"); or by itself once
//   its `UntilShown` object is live, its `UntilHidden` object is not, its `UntilUntouchable` object
//   has no enabled collider, one of its `UntilAnyShown` objects is live, none of its
//   `UntilAllHidden` ones is, its `UntilReady` object takes touches, or its `UntilUsed` object
//   took touches during the step and no longer does (a delivered drag item, a button that
//   switches itself off). Ending a later step ends those before it.
//   A thing that ends a step by going away (hidden, untouchable, all hidden) must first have
//   been there since the guide began: a mode that puts its fruit out or readies its floor spots a
//   moment after it opens does not pass those steps before the child has seen them.
// - `KeepHidden` lists hints the mode's code shows that belong to no step (a hint on every
//   fruit of a rack, when the guide points at one).
// - `Say` is spoken when the step comes (after SayDelay, or the step's own SayAfter, so that it
//   follows the mode's own words) and, with a wiggle of the hint, after IdleSeconds without a
//   touch; then after twice and four times as long, so an idle game does not nag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/own_voice.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

struct GuideStep {
  std::string Name;
  engine::ObjectRef Hint;                 // drawn only while this step is the current one
  std::vector<engine::ObjectRef> Touch;   // blocked until this step comes
  engine::SoundRef Say;                   // the spoken instruction; empty says nothing
  float SayAfter = -1;                    // seconds before it is said; negative: the guide's SayDelay
  // What ends the step by itself (see above).
  engine::ObjectRef UntilShown, UntilHidden, UntilUntouchable, UntilReady, UntilUsed;
  std::vector<engine::ObjectRef> UntilAnyShown, UntilAllHidden;
  static const engine::RecordInfo& Record();
};

class Guide : public engine::Behaviour {
  ENGINE_CLASS(Guide)
 public:
  std::vector<GuideStep> Steps;
  std::vector<engine::ObjectRef> KeepHidden;  // hints of no step, never drawn
  float IdleSeconds = 6;   // quiet time before the hint is brought back
  float SayDelay = 1;      // lets the praise of the last step finish first
  bool SayOnStart = true;  // speak each step's phrase as it comes
  std::string CurrentStep; // the step in play; empty once every step is done (read by scripts)

  void OnShown() override;
  void OnUpdate(float dt) override;

  void Complete(const std::string& step);  // ends that step (and those before it), if not yet done
  void Next();                             // ends the current step
  void Restart();                          // back to the first step
  void Remind();                           // wiggles the current hint and says its phrase now

  int current() const { return current_; }  // index of the current step; Steps.size() when done
  bool done() const { return begun_ && current_ >= static_cast<int>(Steps.size()); }

 private:
  void Enter(int index);   // makes step `index` current: hints, blocks, timers
  bool StepEndedByItself(int index);
  void WatchComingSteps();  // notes what the current and later steps' ends have seen come
  void ShowHints() const;
  void ApplyBlocks() const;
  void Say(const GuideStep& step);

  bool begun_ = false;
  int current_ = 0;
  bool used_seen_ready_ = false;  // the current step's UntilUsed object has taken touches
  // Per step: its UntilHidden object / UntilUntouchable object / one of its UntilAllHidden
  // objects has been live / taken touches / live since the guide began.
  struct Arrived { bool hidden_one = false, untouchable_one = false, all_hidden_ones = false; };
  std::vector<Arrived> arrived_;
  int idle_reminders_ = 0;        // reminders since the last touch or step change
  double say_at_ = -1;       // world time of the pending step-start phrase; negative none
  double quiet_since_ = 0;   // world time of the last touch or step change
  double reminded_at_ = -1e9;
  uint64_t presses_seen_ = 0, blocked_seen_ = 0;
  OwnVoice voice_;
};

// Ends `step` on the guide of `object`; nothing when the object has no guide.
void CompleteGuideStep(engine::GameObject* object, std::string_view step);

}  // namespace game
