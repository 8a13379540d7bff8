// A scene object: a name, a tag, an active flag, a transform, optional components and the
// behaviours that give it life. An object is live when it and all its parents are active.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/arg.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/camera.h"
#include "platform/engine/math.h"
#include "platform/engine/name.h"
#include "platform/engine/object_id.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/press_button.h"
#include "platform/engine/rotation.h"
#include "platform/engine/screen_widgets.h"
#include "platform/engine/sprite_renderer.h"

namespace engine {

class Animator;
class Behaviour;
class ClassInfo;
class SceneTweens;
class World;

// 64-byte aligned: the fields every frame touches share one cache line (see below).
class alignas(64) GameObject {
 public:
  GameObject(World& world, ObjectId id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Name tag() const { return tag_; }
  void SetTag(Name tag) { tag_ = tag; }
  std::string Path() const;  // names from the scene root joined by '/'

  // Active flag and liveness. Showing or hiding runs the shown / hidden steps at once.
  bool active_self() const { return active_self_; }
  bool live() const { return live_; }
  void SetActive(bool active);

  // A blocked object (or one inside a blocked parent) takes no touches: a press on it is
  // counted by the input router and goes no further. Its collider keeps its own switch.
  void SetTouchBlocked(bool blocked) { touch_blocked_ = blocked; }
  bool touch_blocked() const;

  // Transform. Rotations are Euler degrees (see Quat); world values follow the parents.
  Vec3 local_position() const { return local_position_; }
  void SetLocalPosition(Vec3 p) { local_position_ = p; }
  Vec3 local_rotation() const { return rotation_.euler(); }
  void SetLocalRotation(Vec3 degrees) { rotation_.SetEuler(degrees); }
  Quat local_quat() const { return rotation_.quat(); }
  Vec3 local_scale() const { return local_scale_; }
  void SetLocalScale(Vec3 s) { local_scale_ = s; }
  Vec3 position() const;
  void SetPosition(Vec3 world_position);
  Vec3 rotation() const;                  // world Euler degrees, each in [0, 360)
  void SetRotation(Vec3 world_degrees);
  Quat world_rotation() const;
  Vec3 lossy_scale() const;               // world scale, ignoring skew
  Vec3 TransformPoint(Vec3 local) const;  // local point to world
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Rotate(Vec3 degrees);              // turns about the object's own axes: z, then x, then y
  void Turn(Quat turn) { rotation_.Turn(turn); }  // by `turn`, given in the object's own axes

  // Hierarchy. Re-parenting keeps the world position.
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent, bool keep_world_position = true);
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  GameObject* FindChild(std::string_view path) const;  // relative path of child names joined by '/'
  int SiblingIndex() const;

  // Components.
  template <class T> T* Get() const { return std::get<std::unique_ptr<T>>(components_).get(); }
  template <class T> T& Add();      // adds the component, or returns the one it has
  template <class T> void Remove(); // removes it at once
  SpriteRenderer* sprite() const { return Get<SpriteRenderer>(); }
  BoxCollider* collider() const { return Get<BoxCollider>(); }
  AudioSource* audio() const { return Get<AudioSource>(); }
  ParticleSystem* particles() const { return Get<ParticleSystem>(); }
  Animator* animator() const { return animator_.get(); }
  Animator& AddAnimator();
  SceneTweens* scene_tweens() const { return scene_tweens_.get(); }
  SceneTweens& AddSceneTweens();

  // Behaviours.
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  Behaviour* AddBehaviour(const ClassInfo& cls);  // created and shown at once if live
  template <class T> T& AddBehaviour();
  void RemoveBehaviour(Behaviour* b);             // hidden and destroyed now, freed at frame end
  Behaviour* FindBehaviour(const ClassInfo& cls) const;  // first of that class or derived
  template <class T> T* GetBehaviour() const;

  // Calls a method by name on every behaviour that has it; returns how many received it.
  int Call(Name method, const Arg& arg = {});
  int Call(std::string_view method, const Arg& arg = {}) { return Call(Name(method), arg); }

  void Destroy();                  // destroyed with its children at the end of the frame
  bool destroying() const { return destroying_; }
  void KeepAcrossLoads();          // survives scene loads (moved to the root if parented)
  bool kept_across_loads() const { return kept_; }
  int scene_serial() const { return scene_serial_; }

 private:
  friend class World;
  void UpdateLiveness(bool parent_live);
  void ComponentsChanged();  // the world's live lists are out of date

  // First, in one cache line: what the per-frame steps and tweens read and write. Tens of
  // thousands of objects are visited each frame, and each visit is one memory fetch, not two.
  bool live_ = false;
  bool active_self_ = true;
  bool destroying_ = false;
  bool staged_ = false;       // built by a scene load that is not yet accepted
  bool created_ = false;      // the created step has run
  bool kept_ = false;
  bool touch_blocked_ = false;
  Vec3 local_position_;
  Rotation rotation_;
  Vec3 local_scale_{1, 1, 1};

  World* world_;
  ObjectId id_;
  std::string name_;
  Name tag_;
  int scene_serial_ = 0;      // which load made it
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;

  std::tuple<std::unique_ptr<SpriteRenderer>, std::unique_ptr<BoxCollider>, std::unique_ptr<AudioSource>,
             std::unique_ptr<ParticleSystem>, std::unique_ptr<PressButton>, std::unique_ptr<ScreenButton>,
             std::unique_ptr<ScreenImage>, std::unique_ptr<RawImage>, std::unique_ptr<Text>,
             std::unique_ptr<Camera>>
      components_;
  std::unique_ptr<Animator> animator_;
  std::unique_ptr<SceneTweens> scene_tweens_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

template <class T>
T& GameObject::Add() {
  auto& slot = std::get<std::unique_ptr<T>>(components_);
  if (!slot) {
    slot = std::make_unique<T>();
    slot->owner = this;
    ComponentsChanged();
  }
  return *slot;
}

template <class T>
void GameObject::Remove() {
  std::get<std::unique_ptr<T>>(components_).reset();
  ComponentsChanged();
}

}  // namespace engine
