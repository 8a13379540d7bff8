/*
 * Carries out the action that a binding names on its target object. One table pairs actions with
 * their text spellings and serves lookups in both directions, while Fire turns the action into a
 * call on the object, one of its parts or its world. If the target lacks the part an action needs,
 * the step does nothing.
 */
#include "platform/engine/binding.h"

#include <utility>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

// Both lookups below read this table, so an action left out of it can't be parsed and its name
// comes back as a question mark.
constexpr std::pair<const char*, ObjectAction> kActions[] = {
    {"call", ObjectAction::kCall},
    {"show", ObjectAction::kShow},
    {"hide", ObjectAction::kHide},
    {"toggle", ObjectAction::kToggle},
    {"destroy", ObjectAction::kDestroy},
    {"play_sound", ObjectAction::kPlaySound},
    {"stop_sound", ObjectAction::kStopSound},
    {"play_particles", ObjectAction::kPlayParticles},
    {"stop_particles", ObjectAction::kStopParticles},
    {"restart_tween", ObjectAction::kRestartTween},
    {"pause_tween", ObjectAction::kPauseTween},
    {"play_state", ObjectAction::kPlayState},
    {"enable_animator", ObjectAction::kEnableAnimator},
    {"disable_animator", ObjectAction::kDisableAnimator},
    {"load_scene", ObjectAction::kLoadScene},
};

// Anything but a string gives empty text: an int 3 yields "", not "3".
std::string TextArg(const Arg& arg) {
  const std::string* s = std::get_if<std::string>(&arg);
  return s ? *s : std::string();
}

}  // namespace

const char* ObjectActionName(ObjectAction action) {
  for (const auto& [name, a] : kActions)
    if (a == action) return name;
  return "?";
}

// The match is exact and case-sensitive, so "Show" is refused; out keeps its old value on failure.
bool ParseObjectAction(std::string_view text, ObjectAction& out) {
  for (const auto& [name, a] : kActions)
    if (text == name) return out = a, true;
  return false;
}

bool ActionTakesText(ObjectAction action) {
  return action == ObjectAction::kRestartTween || action == ObjectAction::kPauseTween ||
         action == ObjectAction::kPlayState || action == ObjectAction::kLoadScene;
}

void Binding::Fire() const {
  GameObject* o = target.get();
  if (!o) return;  // the target is gone: the step quietly does nothing
  switch (action) {
    case ObjectAction::kCall:
      // A result of 0 means nothing took the method. The log key joins path and method, so two
      // missing methods on one object give two separate warnings. An empty method is skipped,
      // which makes a default binding a no-op.
      if (!method.empty() && o->Call(method, arg) == 0)
        Log::Once("no-receiver:" + o->Path() + ":" + method.str(), LogLevel::kWarning,
                  "'" + o->Path() + "' has no behaviour with a method '" + method.str() + "'");
      break;
    case ObjectAction::kShow: o->SetActive(true); break;
    case ObjectAction::kHide: o->SetActive(false); break;
    case ObjectAction::kToggle: o->SetActive(!o->active_self()); break;
    case ObjectAction::kDestroy: o->Destroy(); break;
    case ObjectAction::kPlaySound:
      if (auto* a = o->audio()) a->Play();
      break;
    case ObjectAction::kStopSound:
      if (auto* a = o->audio()) a->Stop();
      break;
    case ObjectAction::kPlayParticles:
      if (auto* p = o->particles()) p->Play();
      break;
    case ObjectAction::kStopParticles:
      if (auto* p = o->particles()) p->Stop();
      break;
    case ObjectAction::kRestartTween:
      if (auto* t = o->scene_tweens()) t->Restart(Name(TextArg(arg)));
      break;
    case ObjectAction::kPauseTween:
      if (auto* t = o->scene_tweens()) t->Pause(Name(TextArg(arg)));
      break;
    case ObjectAction::kPlayState:
      if (auto* a = o->animator()) a->Play(Name(TextArg(arg)));
      break;
    case ObjectAction::kEnableAnimator:
      if (auto* a = o->animator()) a->SetEnabled(true);
      break;
    case ObjectAction::kDisableAnimator:
      if (auto* a = o->animator()) a->SetEnabled(false);
      break;
    // The world is reached through the target, so even a scene load needs a target that still
    // exists.
    case ObjectAction::kLoadScene: o->world().LoadScene(TextArg(arg)); break;
  }
}

}  // namespace engine
