// The ice-cream machine: On starts the churn under a ten-second timer while the phone buzzes
// about once a second; a second later Off wakes up, and Off opens the cone popup. The flavour
// button and the handle finish the cone.
#include "factory/bowl_mode_steps.h"
#include "frame/scene_tween_steps.h"
#include "factory/mixing_object_steps.h"
#include "factory/pouring_mode_f_live.h"
#include "platform/engine/device.h"
#include "platform/engine/world.h"
#include "frame/sound_controller.h"
#include "frame/list_at.h"

namespace game {
namespace {

constexpr float kChurnSeconds = 10;   // the machine's timer
constexpr float kSettleSeconds = 1;   // from the timer's end until Off can be pressed

}  // namespace

using S = SoundController;

void PouringMode_F_Live::OnButtonClicked() {
  StartRoutine(Buzz());
  PlayCues({{&S::CookingSounds, 27}});
  SetColliderEnabled(MachinePart(1), false);
  SetShown(Hint(3), false);
  RestartSceneTween(MachinePart(0), "Shake_ConeMachine");
  SetShown(MachinePart(8), true);
  SetShown(Timer_ConeMachine.get(), true);
  SetShown(MachinePart(1), false);
  SetShown(MachinePart(9), true);
  SetShown(ClockTimer.get(), true);
  RestartSceneTween(ClockTimer.get(), "MoveIn_ClockTimer");
  SetTimeDelay_ConeMixixing();
}

void PouringMode_F_Live::SetTimeDelay_ConeMixixing() {
  SetShown(MachinePart(10), true);
  StartRoutine(Churn());
}

// Each buzz waits a frame first, so the period is a second and a frame: eleven buzzes fit
// between On and the Off button waking up.
engine::Routine PouringMode_F_Live::Buzz() {
  for (;;) {
    co_await engine::NextFrame();
    world().device().Vibrate();
    co_await engine::WaitSeconds(1);
  }
}

engine::Routine PouringMode_F_Live::Churn() {
  co_await engine::WaitSeconds(kChurnSeconds);
  SetShown(Timer_ConeMachine.get(), false);
  co_await engine::WaitSeconds(kSettleSeconds);
  Enable_OffButton();
  StopAllRoutines();  // the buzzing ends with the churn
}

void PouringMode_F_Live::Enable_OffButton() {
  PlayCues({{&S::OtherzSounds, 24}});
  PlayTaskParticles({0, 5});
  PlayCues({{&S::VoiceSounds, 9}});
  SetColliderEnabled(MachinePart(9), true);
  SetShown(Hint(4), true);
  EnableButton_FlavourSelection();
}

void PouringMode_F_Live::OffButtonClicked() {
  StopCue(&S::CookingSounds, 27);
  SetColliderEnabled(MachinePart(9), false);
  SetShown(MachinePart(9), false);
  SetShown(MachinePart(1), true);
  SetShown(Hint(4), false);
  SetShown(ConeSelection.get(), true);
  PlayTaskParticles({6});
}

void PouringMode_F_Live::CoverButtonClicked_ConeMachine() { SetColliderEnabled(MachinePart(10), false); }

void PouringMode_F_Live::EnableOnButton_MachineHandle() {
  SetColliderEnabled(EntryOf(*this, MachineHandle_Objects, 1), true);
}

void PouringMode_F_Live::OnButtonClicked_MachineHandle() {
  engine::GameObject* handle = EntryOf(*this, MachineHandle_Objects, 1);
  SetColliderEnabled(handle, false);
  SetShown(handle, false);
  SetShown(EntryOf(*this, MachineHandle_Objects, 2), true);
  SetShown(EntryOf(*this, Cone_Objects, 4), true);
  SetShown(Hint(5), false);
  // The handle clunks down and the ice cream squirts out.
  PlayCue(&SoundController::OtherzSounds, 1);
  PlayCue(&SoundController::CookingSounds, 0);
}

void PouringMode_F_Live::EnableButton_FlavourSelection() { SetColliderEnabled(MachinePart(11), true); }

void PouringMode_F_Live::DisableButton_FlavourSelection() { SetColliderEnabled(MachinePart(11), false); }

void PouringMode_F_Live::FlavourSelectionButtonClicked() {
  DisableButton_FlavourSelection();
  SetShown(FlavourSelection.get(), true);
}

}  // namespace game
