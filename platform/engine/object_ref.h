// What behaviours hold to reach another scene object (or one of its components). A reference
// to a destroyed object resolves to nothing; dereferencing it reaches an inert stand-in and
// logs once, so a broken reference in scene data never crashes the game.
#pragma once

#include "platform/engine/object_id.h"

namespace engine {

class GameObject;
class World;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object);  // NOLINT: a reference is made from an object implicitly
  GameObject* get() const;        // the object, or nullptr when none or destroyed
  explicit operator bool() const { return get() != nullptr; }
  GameObject* operator->() const { return &**this; }
  GameObject& operator*() const;  // the object, or the world's inert stand-in
  ObjectId id() const { return id_; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

 private:
  World* world_ = nullptr;
  ObjectId id_;
};

// A reference to an object that must carry component T (checked when scene data binds it).
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(GameObject* object) : ref_(object) {}  // NOLINT
  T* get() const;  // the component, or nullptr
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const;  // the component, or an inert stand-in
  const ObjectRef& object() const { return ref_; }

 private:
  ObjectRef ref_;
};

}  // namespace engine
