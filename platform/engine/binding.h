// What scene data wires to an event (a tween's end, an animation event, a button): a target
// object and either a method called by name with its argument, or one of the engine's own
// object actions, so that scene data alone can chain the steps of a scene.
#pragma once

#include <string_view>

#include "platform/engine/arg.h"
#include "platform/engine/name.h"
#include "platform/engine/object_ref.h"

namespace engine {

enum class ObjectAction {
  kCall,            // call `method` with `arg` on every behaviour of the target that has it
  kShow,            // set the target active
  kHide,            // set the target inactive
  kToggle,          // flip the target's active flag
  kDestroy,         // destroy the target at the end of the frame
  kPlaySound,       // play the target's audio source
  kStopSound,       // stop the target's audio source
  kPlayParticles,   // play the target's particle system
  kStopParticles,   // stop the target's particle system
  kRestartTween,    // restart the target's scene tween named by `arg`
  kPauseTween,      // pause the target's scene tween named by `arg`
  kPlayState,       // play the target animator's state named by `arg`
  kEnableAnimator,  // enable the target's animator
  kDisableAnimator, // disable the target's animator
  kLoadScene,       // load the scene named by `arg`
};

const char* ObjectActionName(ObjectAction action);          // "show", "hide", ...
bool ParseObjectAction(std::string_view text, ObjectAction& out);
bool ActionTakesText(ObjectAction action);  // whether `arg` must be a text

struct Binding {
  ObjectRef target;
  ObjectAction action = ObjectAction::kCall;
  Name method;
  Arg arg;

  bool empty() const { return action == ObjectAction::kCall && method.empty(); }
  void Fire() const;  // carries it out now; a gone target does nothing
};

}  // namespace engine
