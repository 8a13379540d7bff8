// Animation-event relays: keyframe animations name a method at chosen frames; the relay on the
// animated object passes each one on to the mode controller that owns the step, or plays a cue.
// Both sides answer to the same method names, because one clip may serve both.
#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class ObjectAnimationCompleted_F_Live : public engine::Behaviour {
  ENGINE_CLASS(ObjectAnimationCompleted_F_Live)
};

class ObjectAnimationCompleted : public engine::Behaviour {
  ENGINE_CLASS(ObjectAnimationCompleted)
};

}  // namespace game
