// Game logic attached to a scene object. The engine runs these steps, in this order for an
// object of a newly loaded scene: created (once, when the object first becomes live), shown
// (every time it becomes live), before-first-frame (once, before its first per-frame step),
// per frame; hidden (every time it stops being live) and destroyed (once, at the end).
// Touch steps reach the behaviours of the object whose collider was pressed.
#pragma once

#include <string_view>

#include "platform/engine/arg.h"
#include "platform/engine/class_info.h"
#include "platform/engine/class_instance.h"
#include "platform/engine/component_traits.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace engine {

struct PointerEvent {
  Vec2 screen;   // pixels, y down
  Vec3 world;    // the point under the finger on the plane z = 0
};

class Behaviour {
 public:
  virtual ~Behaviour();
  static const ClassInfo& StaticClass();
  virtual const ClassInfo& class_info() const { return StaticClass(); }

  GameObject& object() const { return *object_; }
  World& world() const { return object_->world(); }
  bool removed() const { return removed_; }

  virtual void OnCreated() {}
  virtual void OnShown() {}
  virtual void OnStart() {}
  virtual void OnUpdate(float /*dt*/) {}
  virtual void OnHidden() {}
  virtual void OnDestroyed() {}
  virtual void OnPress(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnRelease(const PointerEvent&) {}
  virtual void OnTriggerBegan(GameObject& /*other*/) {}

  void StartRoutine(Routine routine);  // runs it up to its first wait
  void StopAllRoutines();
  // Calls `method` by name on this behaviour's object after `seconds`; cancelled with the object.
  void Invoke(std::string_view method, float seconds, Arg arg = {});

 private:
  friend class GameObject;
  friend class World;
  friend class InstanceSlot;
  GameObject* object_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool removed_ = false;
  bool destroyed_ = false;
  bool held_by_instance_ = false;  // some class-wide reference has held it: clear them when it goes
};

template <class T>
T& GameObject::AddBehaviour() {
  return static_cast<T&>(*AddBehaviour(T::StaticClass()));
}

template <class T>
T* GameObject::GetBehaviour() const {
  return static_cast<T*>(FindBehaviour(T::StaticClass()));
}

}  // namespace engine
