/*
 * Implements the scene tree: liveness, transforms, parenting, components, behaviours and removal.
 * World transforms are worked out on demand by walking the parents, so moving a parent shows at
 * once in its children. Liveness is instead stored per object and pushed down by UpdateLiveness
 * when an active flag or a parent changes. Handlers run in the middle of these methods and may
 * change the same object, so state is set before they run and checked again after. Objects and
 * behaviours to be removed are queued in the World by id.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/animation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/class_info.h"
#include "platform/engine/log.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace engine {

GameObject::GameObject(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)) {}

// Defined here because unique_ptr needs the complete types of Animator, SceneTweens and Behaviour
// to delete them, and the header only declares those.
GameObject::~GameObject() = default;

std::string GameObject::Path() const {
  std::string path = name_;
  // Siblings may share a name, so a path need not be unique.
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

// ---- active flag ----

bool GameObject::touch_blocked() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->touch_blocked_) return true;
  return false;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  // A root has no parent to ask, so it counts as having a live one unless it is staged.
  UpdateLiveness(parent_ ? parent_->live_ : !staged_);
}

void GameObject::UpdateLiveness(bool parent_live) {
  const bool now = parent_live && active_self_ && !staged_;
  if (now != live_) {
    // Stored before the World is told, so that handlers see the new state and a nested SetActive
    // compares against it.
    live_ = now;
    world_->ListsChanged();
    if (live_) world_->BecameLive(*this);
    else world_->BecameHidden(*this);
  }
  // The steps above may have changed this object again; children follow what it is now.
  auto children = children_;
  // Walks a copy, since handlers may change children_ during the loop; the parent check skips a
  // child that has moved elsewhere meanwhile.
  for (GameObject* c : children)
    if (c->parent_ == this) c->UpdateLiveness(live_);
}

// ---- transform ----

Quat GameObject::world_rotation() const {
  Quat q = rotation_.quat();
  // Parents multiply from the left, so the object's own rotation is applied first.
  for (const GameObject* p = parent_; p; p = p->parent_) q = p->rotation_.quat() * q;
  return q;
}

Vec3 GameObject::lossy_scale() const {
  Vec3 s = local_scale_;
  // Multiplies axis by axis and ignores rotations: a scale of 3 under a parent of 2 gives 6.
  for (const GameObject* p = parent_; p; p = p->parent_) s = Scaled(p->local_scale_, s);
  return s;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  Vec3 p = local;
  // Each level scales, then rotates, then moves; another order would give another point. With
  // scale 2, no rotation and position 5, a local x of 1 becomes 1 * 2 + 5 = 7.
  for (const GameObject* o = this; o; o = o->parent_) {
    p = Scaled(p, o->local_scale_);
    if (!o->rotation_.identity()) p = o->rotation_.quat().Rotate(p);
    p = p + o->local_position_;
  }
  return p;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  // Undoes the outermost parent first, then this object's steps in reverse order: x = 7 gives (7 -
  // 5) / 2 = 1.
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = p - local_position_;
  if (!rotation_.identity()) p = rotation_.quat().Inverse().Rotate(p);
  // A zero scale flattens the axis and cannot be undone, so 0 is returned instead of dividing by
  // zero.
  auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {safe(p.x, local_scale_.x), safe(p.y, local_scale_.y), safe(p.z, local_scale_.z)};
}

// The local position is already in the parent's space, so the object's own scale and rotation play
// no part.
Vec3 GameObject::position() const { return parent_ ? parent_->TransformPoint(local_position_) : local_position_; }

void GameObject::SetPosition(Vec3 world_position) {
  local_position_ = parent_ ? parent_->InverseTransformPoint(world_position) : world_position;
}

Vec3 GameObject::rotation() const { return world_rotation().ToEuler(); }

void GameObject::SetRotation(Vec3 world_degrees) {
  if (!parent_) {
    rotation_.SetEuler(world_degrees);
    return;
  }
  // World rotation is parent * local, so the local one is the parent's inverse times the world
  // one, with the inverse on the left.
  rotation_.SetQuat(parent_->world_rotation().Inverse() * Quat::FromEuler(world_degrees));
}

void GameObject::Rotate(Vec3 degrees) {
  if (degrees.x == 0 && degrees.y == 0) {
    rotation_.TurnZ(degrees.z);
    return;
  }
  // The factors stand in the order of the turns, z, x, y; quaternion products do not commute, so
  // they cannot be swapped.
  Turn(Quat::AxisAngle({0, 0, 1}, degrees.z) * Quat::AxisAngle({1, 0, 0}, degrees.x) *
         Quat::AxisAngle({0, 1, 0}, degrees.y));
}

// ---- hierarchy ----

void GameObject::SetParent(GameObject* parent, bool keep_world_position) {
  if (parent == parent_) return;
  // Starts at the new parent itself, so an object cannot become its own parent either. A loop in
  // the tree would make every walk up the parents endless.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      Log::Error("cannot put '" + Path() + "' under its own child '" + parent->Path() + "'");
      return;
    }
  // Taken before Detach, because these values depend on the old parents.
  const Vec3 world_pos = position();
  const Quat world_rot = world_rotation();
  const Vec3 world_scale = lossy_scale();
  world_->Detach(*this);
  world_->Attach(*this, parent);
  if (keep_world_position) {
    SetPosition(world_pos);
    if (parent) {
      rotation_.SetQuat(parent->world_rotation().Inverse() * world_rot);
      const Vec3 ps = parent->lossy_scale();
      // World scale 6 under a parent scale of 2 becomes 3. A zero parent scale keeps the world
      // value, so the object's own scale is not lost.
      auto safe = [](float v, float s) { return s != 0 ? v / s : v; };
      local_scale_ = {safe(world_scale.x, ps.x), safe(world_scale.y, ps.y), safe(world_scale.z, ps.z)};
    } else {
      rotation_.SetQuat(world_rot);
      local_scale_ = world_scale;
    }
  }
  // Comes last, so that shown and hidden handlers see the object at its final place.
  UpdateLiveness(parent_ ? parent_->live_ : !staged_);
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* c : children_) {
    if (c->destroying_ || c->name_ != head) continue;
    if (slash == std::string_view::npos) return c;
    // Goes on to the next sibling of the same name when this branch fails: "a/b" is found under a
    // second "a" if the first has no "b".
    if (GameObject* found = c->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots();
  auto it = std::find(list.begin(), list.end(), this);
  // -1 when the object is not in its parent's list or among the roots.
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// ---- components ----

void GameObject::ComponentsChanged() { world_->ListsChanged(); }

Animator& GameObject::AddAnimator() {
  if (!animator_) {
    animator_ = std::make_unique<Animator>(*this);
    world_->ListsChanged();
    // The object is already live and will get no shown step soon, so the new animator is told
    // here.
    if (live_) animator_->OnShown();
  }
  return *animator_;
}

SceneTweens& GameObject::AddSceneTweens() {
  if (!scene_tweens_) scene_tweens_ = std::make_unique<SceneTweens>(*this);
  return *scene_tweens_;
}

// ---- behaviours ----

Behaviour* GameObject::AddBehaviour(const ClassInfo& cls) {
  std::unique_ptr<Behaviour> b = cls.Create();
  if (!b) {
    Log::Error("cannot add '" + cls.name() + "' to '" + Path() + "': the class is abstract");
    return nullptr;
  }
  b->object_ = this;
  Behaviour* raw = b.get();
  behaviours_.push_back(std::move(b));
  world_->ListsChanged();
  if (live_) {
    // Set before OnCreated, so that a behaviour removing itself in that handler still gets its
    // hidden and destroyed steps.
    raw->created_ = true;
    world_->BehaviourCreated(*raw);
    raw->OnCreated();
    // OnCreated may have hidden the object or removed the behaviour, so both are checked again.
    if (live_ && !raw->removed_) raw->OnShown();
  }
  return raw;
}

void GameObject::RemoveBehaviour(Behaviour* b) {
  auto it = std::find_if(behaviours_.begin(), behaviours_.end(), [b](const auto& p) { return p.get() == b; });
  if (it == behaviours_.end() || b->removed_) return;
  // A behaviour that was never created gets neither handler, and one on a hidden object gets only
  // OnDestroyed.
  if (b->created_ && live_) b->OnHidden();
  if (b->created_ && !b->destroyed_) {
    b->destroyed_ = true;
    b->OnDestroyed();
    if (b->held_by_instance_) world_->ForgetInstancesOf(*b);
  }
  b->removed_ = true;
  // Runs after the handlers, so it also covers what they scheduled.
  world_->scheduler().StopAll(*b);
  // Freed at the end of the frame: it may be running its own handler right now, and the
  // loops over this object's behaviours keep their places.
  world_->compact_behaviours_.push_back(id_);
}

Behaviour* GameObject::FindBehaviour(const ClassInfo& cls) const {
  // Removed behaviours stay in the list until they are freed, so they must be skipped.
  for (const auto& b : behaviours_)
    if (!b->removed_ && b->class_info().IsA(cls)) return b.get();
  return nullptr;
}

int GameObject::Call(Name method, const Arg& arg) {
  int received = 0;
  // Uses an index because a called method may add behaviours and move the vector's storage. The
  // size is read anew each round, so added ones are called too.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    if (b->removed_) continue;
    const MethodInfo* m = b->class_info().FindMethod(method);
    if (!m) continue;
    Arg converted;
    // Converted anew for each behaviour, as each method declares its own argument kind. A mismatch
    // is logged once per class and method, and is not counted as received.
    if (!ConvertArg(arg, m->arg, converted)) {
      Log::Once("arg:" + b->class_info().name() + "." + method.str(), LogLevel::kError,
                "'" + Path() + "': " + b->class_info().name() + "." + method.str() + " takes " +
                    ArgKindName(m->arg) + ", not " + ArgKindName(KindOf(arg)));
      continue;
    }
    m->invoke(*b, converted);
    ++received;
  }
  return received;
}

// ---- lifetime ----

void GameObject::Destroy() {
  // Repeated calls queue the object only once. Until the World handles the queue it stays in the
  // tree, but FindChild passes over it.
  if (destroying_) return;
  destroying_ = true;
  world_->ListsChanged();
  world_->pending_destroy_.push_back(id_);
}

void GameObject::KeepAcrossLoads() {
  // Destroying an object takes its children along, so a kept object must not hang under a parent.
  if (parent_) SetParent(nullptr, true);
  kept_ = true;
}

}  // namespace engine
