// What scene data wires to an event: a method called by name on a target, or an object action.
//
//   "on_complete": "ShowHint"                                      // a method of the holder
//   "on_complete": {"target": "Canvas/Loading", "method": "Show", "arg": 2}
//   "on_complete": {"target": "Bottle", "action": "restart_tween", "arg": "wobble"}
#pragma once

#include "platform/engine/binding.h"
#include "platform/scenefile/scene_context.h"

namespace scenefile {

// Reads a binding whose target defaults to `holder`; returns false when it is broken.
bool ReadBinding(const Value& v, GameObject& holder, const Where& at, SceneContext& ctx, engine::Binding& out);

// An argument in scene data: a whole number is an int, another number a float, a text a string.
bool ReadArg(const Value& v, engine::Arg& out, const Where& at, SceneContext& ctx);

// Checks that some behaviour of `target` has `method` and that each one that has it can take
// `arg`; for a method taking an object, a text argument is read as an object path.
bool CheckCall(GameObject& target, engine::Name method, engine::Arg& arg, const Where& method_at, const Where& arg_at,
               SceneContext& ctx);

}  // namespace scenefile
