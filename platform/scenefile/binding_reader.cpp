/*
 * Reads what an event does, either a method call or an object action, into a Binding. ReadBinding
 * settles the target first, then hands over to ReadAction or CheckCall. Methods are checked at
 * once, so the target's behaviours must have been made by then, while the sounds, tweens and
 * animators that actions need are checked in a deferred step. ReadArg and CheckCall also serve the
 * events of animation clips.
 */
#include "platform/scenefile/binding_reader.h"

#include <limits>
#include <vector>

#include "platform/engine/animation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/tween.h"
#include "platform/scenefile/suggest.h"
#include "platform/scenefile/value_reader.h"

namespace scenefile {
namespace {

using engine::Arg;
using engine::Binding;
using engine::Name;
using engine::ObjectAction;

std::string Quoted(const GameObject& o) { return "'" + o.Path() + "'"; }

// Actions that need something on their target, checked once every object has been read.
void DeferTargetCheck(const Binding& b, GameObject& target, const Where& at, SceneContext& ctx) {
  const ObjectAction action = b.action;
  const std::string id = std::holds_alternative<std::string>(b.arg) ? std::get<std::string>(b.arg) : "";
  // Runs later, so it copies the action, the id and the finished text of the place: the Binding
  // and the Where belong to callers that may have returned. `ctx` and `target` are held by
  // reference and must still exist when it runs.
  ctx.Defer([&ctx, &target, action, id, line = at.Line("")] {
    auto report = [&](const std::string& what) { ctx.problems().AddLine(line + what); };
    const char* name = engine::ObjectActionName(action);
    switch (action) {
      case ObjectAction::kPlaySound:
      case ObjectAction::kStopSound:
        if (!target.audio()) report(Quoted(target) + " has no audio source to " + name);
        break;
      case ObjectAction::kPlayParticles:
      case ObjectAction::kStopParticles:
        if (!target.particles()) report(Quoted(target) + " has no particles to " + name);
        break;
      case ObjectAction::kRestartTween:
      case ObjectAction::kPauseTween: {
        const engine::SceneTweens* tweens = target.scene_tweens();
        if (tweens && tweens->Has(Name(id))) break;
        // Stays empty when the target has no tweens at all; the report is then the same but has no
        // names to suggest from.
        std::vector<std::string_view> ids;
        if (tweens)
          for (Name n : tweens->Ids()) ids.push_back(n.str());
        report(Quoted(target) + " has no tween '" + id + "'" + DidYouMean(id, ids));
        break;
      }
      case ObjectAction::kPlayState: {
        const engine::Animator* animator = target.animator();
        // Reported apart from an unknown state, since here there is no list of states to compare
        // the id with.
        if (!animator) {
          report(Quoted(target) + " has no animator");
          break;
        }
        if (animator->HasState(Name(id))) break;
        std::vector<std::string_view> states;
        for (const auto& s : animator->states()) states.push_back(s.name.str());
        report(Quoted(target) + " has no animator state '" + id + "'" + DidYouMean(id, states));
        break;
      }
      case ObjectAction::kEnableAnimator:
      case ObjectAction::kDisableAnimator:
        if (!target.animator()) report(Quoted(target) + " has no animator");
        break;
      default:
        break;
    }
  });
}

// Fills in the action and its argument. `out` may be partly written when this returns false, so
// the caller must go by the result.
bool ReadAction(const Fields& f, const std::string& text, GameObject& target, const Where& at, SceneContext& ctx,
                Binding& out) {
  const Where action_at = at.Key("action");
  const bool known = engine::ParseObjectAction(text, out.action);
  // The parser knows kCall as an action, but a call needs a method name, which has no place in
  // this form.
  if (known && out.action == ObjectAction::kCall) {
    ctx.Report(action_at, "a call is written \"method\": \"Name\", without an action");
    return false;
  }
  if (!known) {
    std::vector<std::string_view> names;
    // Relies on the enum's order: the names offered are those from kShow to kLoadScene, so an
    // action declared outside that range would be missing from the message.
    for (int a = static_cast<int>(ObjectAction::kShow); a <= static_cast<int>(ObjectAction::kLoadScene); ++a)
      names.push_back(engine::ObjectActionName(static_cast<ObjectAction>(a)));
    std::string all;
    for (std::string_view n : names) all += (all.empty() ? "" : ", ") + std::string(n);
    ctx.Report(action_at, "unknown action '" + text + "'" + DidYouMean(text, names) + "; the actions are " + all);
    return false;
  }
  const Value* arg = f.Get("arg");
  const Where arg_at = at.Key("arg");
  if (engine::ActionTakesText(out.action)) {
    // An empty text counts as missing. The problem is placed on 'arg' if there is one, otherwise
    // on the whole binding.
    if (!arg || !arg->is_string() || arg->get_ref<const std::string&>().empty()) {
      ctx.Report(arg ? arg_at : at, std::string("'") + text + "' needs a text 'arg'");
      return false;
    }
    out.arg = arg->get<std::string>();
  } else if (arg) {
    ctx.Report(arg_at, "'" + text + "' takes no arg");
    return false;
  }
  // Rests on kLoadScene being an action that takes text: std::get throws if the argument holds
  // anything else.
  if (out.action == ObjectAction::kLoadScene && !ctx.SceneExists(std::get<std::string>(out.arg))) {
    ctx.Report(arg_at, "there is no scene named '" + std::get<std::string>(out.arg) + "'");
    return false;
  }
  // Comes after the immediate checks, so a binding already refused adds no second problem later.
  DeferTargetCheck(out, target, at, ctx);
  return true;
}

}  // namespace

bool ReadArg(const Value& v, Arg& out, const Where& at, SceneContext& ctx) {
  if (v.is_null()) return out = std::monostate{}, true;
  // Must come before the is_number test, which is true for integers too. The way the number is
  // written decides: 2 becomes an int, while 2.0 and 2.5 become floats. Null means no argument,
  // and a bool, list or object falls through to the report.
  if (v.is_number_integer()) {
    int n = 0;
    if (const std::string error = engine::ReadSceneInt(v, n); !error.empty()) {
      ctx.Report(at, error);
      return false;
    }
    return out = n, true;
  }
  if (v.is_number()) {
    float f = 0;
    if (!ReadValue(v, f, at, ctx)) return false;
    return out = f, true;
  }
  if (v.is_string()) return out = v.get<std::string>(), true;
  ctx.Report(at, "expected a number or a text, got " + engine::DescribeValue(v));
  return false;
}

// Collects each behaviour on the target that has the method, not just the first, and tests the
// argument against all of them. `arg` may be rewritten from a path to an object reference, so the
// caller should keep the changed value.
bool CheckCall(GameObject& target, Name method, Arg& arg, const Where& method_at, const Where& arg_at,
               SceneContext& ctx) {
  std::vector<std::pair<const engine::Behaviour*, const engine::MethodInfo*>> receivers;
  for (const auto& b : target.behaviours())
    if (const engine::MethodInfo* m = b->class_info().FindMethod(method)) receivers.emplace_back(b.get(), m);
  if (receivers.empty()) {
    // The method may belong to a behaviour that was refused and already reported, so its absence
    // proves nothing. This applies only when no receiver was found; those that are found are still
    // checked.
    if (ctx.Unsure(target)) return true;
    std::vector<std::string_view> names;
    for (const auto& b : target.behaviours())
      for (Name n : b->class_info().AllMethods()) names.push_back(n.str());
    ctx.Report(method_at, Quoted(target) + " has no behaviour with a method '" + method.str() + "'" +
                              DidYouMean(method.str(), names));
    return false;
  }
  // Object methods take a path; it is resolved once, here, like any other reference.
  if (const std::string* path = std::get_if<std::string>(&arg)) {
    bool wants_object = false;
    // One receiver that takes an object is enough to make the text a path for all of them. If
    // another receiver of the same method takes text, it is judged below on the object reference,
    // not on the text.
    for (const auto& [b, m] : receivers) wants_object = wants_object || m->arg == engine::ArgKind::kObject;
    if (wants_object) {
      GameObject* found = ctx.ResolveObject(*path);
      if (!found) {
        ctx.Report(arg_at, "no object at path '" + *path + "'");
        return false;
      }
      arg = engine::ObjectRef(found);
    }
  }
  bool ok = true;
  // Goes on after a mismatch so that each receiver that cannot take the argument is named.
  // `converted` is thrown away: this is only a test, and the binding keeps the argument as it was.
  for (const auto& [b, m] : receivers) {
    Arg converted;
    if (engine::ConvertArg(arg, m->arg, converted)) continue;
    ctx.Report(arg_at, b->class_info().name() + "." + method.str() + " takes " + engine::ArgKindName(m->arg) +
                           ", not " + engine::ArgKindName(engine::KindOf(arg)));
    ok = false;
  }
  return ok;
}

bool ReadBinding(const Value& v, GameObject& holder, const Where& at, SceneContext& ctx, Binding& out) {
  // Clears whatever the caller passed in, then makes the holder the target, which stands unless a
  // path replaces it below.
  out = Binding{};
  out.target = engine::ObjectRef(&holder);
  if (v.is_string()) {
    if (v.get_ref<const std::string&>().empty()) {
      ctx.Report(at, "expected a method name, got \"\"");
      return false;
    }
    out.method = Name(v.get<std::string>());
    // The short form has a single place in the data, so `at` serves for both method and argument.
    // The argument is empty here, and a method that cannot be called without one is refused.
    return CheckCall(holder, out.method, out.arg, at, at, ctx);
  }
  if (!v.is_object()) {
    ctx.Report(
        at, "expected \"Method\" or {\"target\", \"method\" or \"action\", \"arg\"}, got " + engine::DescribeValue(v));
    return false;
  }
  const Fields f(v, {"target", "method", "action", "arg"}, at, ctx);
  GameObject* target = &holder;
  // A null target means the same as none: the holder.
  if (const Value* t = f.Get("target"); t && !t->is_null()) {
    const Where target_at = at.Key("target");
    if (!t->is_string()) {
      ctx.Report(target_at, "expected an object path, got " + engine::DescribeValue(*t));
      return false;
    }
    target = ctx.ResolveObject(t->get_ref<const std::string&>());
    if (!target) {
      ctx.Report(target_at, "no object at path '" + t->get<std::string>() + "'");
      return false;
    }
    out.target = engine::ObjectRef(target);
  }
  const Value* method = f.Get("method");
  const Value* action = f.Get("action");
  if (method && action) {
    ctx.Report(at, "has both 'method' and 'action': a binding does one of them");
    return false;
  }
  if (action) {
    const Where action_at = at.Key("action");
    if (!action->is_string()) {
      ctx.Report(action_at, "expected an action name, got " + engine::DescribeValue(*action));
      return false;
    }
    return ReadAction(f, action->get<std::string>(), *target, at, ctx, out);
  }
  const Where method_at = at.Key("method");
  if (!method) {
    ctx.Report(at, "needs a 'method' or an 'action'");
    return false;
  }
  if (!method->is_string() || method->get_ref<const std::string&>().empty()) {
    ctx.Report(method_at, "expected a method name, got " + engine::DescribeValue(*method));
    return false;
  }
  out.method = Name(method->get<std::string>());
  const Where arg_at = at.Key("arg");
  // Without an "arg" the argument stays empty and CheckCall still runs, so a method that needs one
  // is caught. An argument that cannot be read stops here, before it could be judged against the
  // method.
  if (const Value* arg = f.Get("arg"); arg && !ReadArg(*arg, out.arg, arg_at, ctx)) return false;
  return CheckCall(*target, out.method, out.arg, method_at, arg_at, ctx);
}

}  // namespace scenefile
