// Animation-event relays: keyframe animations name a method at chosen frames; the relay on the
// animated object passes each one on to the mode controller that owns the step, or plays a cue.
// Both sides answer to the same method names, because one clip may serve both; a name that no
// side knows is refused when the scene loads.
//
// Each mode registers its own rows in its class table, beside the methods they call:
//   ENGINE_DEFINE_CLASS(MixingMode_F_Live, engine::Behaviour, c) {
//     RelayEvent(c, RelaySide::kFactory, "FruitAnimationCompleted", &MixingMode_F_Live::FruitAnimationCompleted);
// The row reaches the mode through its class-wide `instance`; the other side's relay answers the
// same name and does nothing.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/behaviour.h"

namespace game {

class ObjectAnimationCompleted_F_Live : public engine::Behaviour {
  ENGINE_CLASS(ObjectAnimationCompleted_F_Live)
};

class ObjectAnimationCompleted : public engine::Behaviour {
  ENGINE_CLASS(ObjectAnimationCompleted)
};

enum class RelaySide {
  kFactory,      // ObjectAnimationCompleted_F_Live
  kSupermarket,  // ObjectAnimationCompleted
  kBoth,         // the sound events, alike on both
};

// What the relay of `side` does on `event`. Two rows for one event on one side are a mistake
// of the game's code: the run stops at start-up, naming the event.
void AddRelayRow(RelaySide side, std::string_view event, std::function<void()> effect);

template <class Mode, class C>
void RelayEvent(engine::ClassBuilder<Mode>&, RelaySide side, std::string_view event, void (C::*method)()) {
  AddRelayRow(side, event, [method] {
    if (Mode* mode = Mode::instance) (mode->*method)();
  });
}

}  // namespace game
