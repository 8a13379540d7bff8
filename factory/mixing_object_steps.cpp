/*
 * Scene steps that accept a null object, so the result of EntryOf or ChildOf can go straight into
 * a setter without a check in between. A null object is passed over silently, while a live object
 * that lacks the needed component is usually logged and then left as it is. Log keys carry the
 * object's path, so a step repeated many times adds one line for each distinct gap. The sparkles
 * go through the live factory controller, which is looked up again on every call and never kept.
 */
#include "factory/mixing_object_steps.h"

#include <string>

#include "factory/ice_cream_making_f_live.h"
#include "frame/list_at.h"
#include "platform/engine/animation.h"
#include "platform/engine/log.h"

namespace game {
namespace {

// The key joins the kind of component and the path, so an object that lacks both an animator and a
// collider gets two lines.
void Missing(const engine::GameObject& object, const char* what) {
  const std::string path = object.Path();
  engine::Log::Once(std::string("missing-") + what + ":" + path, engine::LogLevel::kError,
                    "'" + path + "' has no " + what + "; the step is skipped");
}

}  // namespace

// Null has two causes: the list gives no entry for `index`, or the entry's own reference is empty.
engine::GameObject* EntryOf(const std::vector<engine::ObjectRef>& list, int index, std::string_view list_name) {
  const engine::ObjectRef* entry = ListAt(list, index, list_name);
  return entry ? entry->get() : nullptr;
}

engine::GameObject* ChildOf(engine::GameObject* parent, int index) {
  if (!parent) return nullptr;
  // The sign is tested before the cast, because -1 as size_t would turn into a huge index; a
  // negative index is reported like a child that does not exist.
  engine::GameObject* child = index >= 0 ? parent->child(static_cast<size_t>(index)) : nullptr;
  if (!child) {
    const std::string path = parent->Path();
    engine::Log::Once("missing-child:" + path + ":" + std::to_string(index), engine::LogLevel::kError,
                      "'" + path + "' has no child " + std::to_string(index) + "; the step is skipped");
  }
  return child;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowAll(const std::vector<engine::ObjectRef>& list, bool shown) {
  for (const engine::ObjectRef& entry : list) SetShown(entry.get(), shown);
}

void SetAnimatorEnabled(engine::GameObject* object, bool enabled) {
  if (!object) return;
  if (engine::Animator* animator = object->animator()) animator->SetEnabled(enabled);
  else Missing(*object, "animator");
}

void PlayStateFromStart(engine::GameObject* object, std::string_view state) {
  if (!object) return;
  engine::Animator* animator = object->animator();
  if (!animator) return Missing(*object, "animator");
  // Play's result is the test for an unknown state, and the key includes the state name, so two
  // wrong states on one object are both reported.
  if (!animator->Play(engine::Name(state))) {
    const std::string path = object->Path();
    engine::Log::Once("missing-state:" + path + ":" + std::string(state), engine::LogLevel::kError,
                      "'" + path + "' has no animator state '" + std::string(state) + "'; the step is skipped");
  }
}

void SetColliderEnabled(engine::GameObject* object, bool enabled) {
  if (!object) return;
  if (engine::BoxCollider* collider = object->collider()) collider->enabled = enabled;
  else Missing(*object, "collider");
}

// A button may have just one of the two parts, so unlike SetColliderEnabled a missing one is not
// logged.
void DisableButton(engine::GameObject* object) {
  if (!object) return;
  if (engine::BoxCollider* collider = object->collider()) collider->enabled = false;
  if (auto* button = object->Get<engine::ScreenButton>()) button->interactable = false;
}

void SetSortingOrder(engine::GameObject* object, int order) {
  if (!object) return;
  if (engine::SpriteRenderer* sprite = object->sprite()) sprite->sorting_order = order;
  else Missing(*object, "sprite");
}

// The sprite wins: an object with both a sprite and a screen image has only its sprite coloured.
void Tint(engine::GameObject* object, engine::Color color) {
  if (!object) return;
  if (engine::SpriteRenderer* sprite = object->sprite()) sprite->color = color;
  else if (auto* image = object->Get<engine::ScreenImage>()) image->color = color;
  else Missing(*object, "sprite");
}

void PlayCues(std::initializer_list<Cue> cues) {
  for (const Cue& cue : cues) cue.Play();
}

IceCreamMaking_F_Live* FactoryController() {
  if (!IceCreamMaking_F_Live::instance)
    engine::Log::Once("no-factory-controller", engine::LogLevel::kError,
                      "no IceCreamMaking_F_Live is live: the steps that need its lists are skipped");
  return IceCreamMaking_F_Live::instance;
}

// Without a controller the whole call ends after one log line; an index outside the list skips
// that sparkle and the others still play.
void PlayTaskParticles(std::initializer_list<int> indices) {
  IceCreamMaking_F_Live* factory = FactoryController();
  if (!factory) return;
  for (int i : indices)
    if (const auto* sparkle = ListAt(*factory, factory->TaskParticles, i))
      (*sparkle)->Play();
}

}  // namespace game
