/*
 * Looks the held id up in its world on each use, so an object that no longer resolves gives null
 * from get() and an inert object from operator*.
 */
#include "platform/engine/object_ref.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace engine {

// A null object or invalid id leaves world_ null, so get() skips the lookup.
ObjectRef::ObjectRef(GameObject* object) {
  if (object && object->id().valid()) {
    world_ = &object->world();
    id_ = object->id();
  }
}

GameObject* ObjectRef::get() const { return world_ ? world_->Resolve(id_) : nullptr; }

GameObject& ObjectRef::operator*() const {
  if (GameObject* o = get()) return *o;
  Log::Once("missing-object-ref", LogLevel::kError,
            "a reference to a missing or destroyed object was used; it does nothing");
  return (world_ ? *world_ : InertWorld()).inert_object();
}

}  // namespace engine

namespace engine {
GameObject& InertObject() { return InertWorld().inert_object(); }
}  // namespace engine
