#include "platform/engine/world.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/analytics.h"
#include "platform/engine/animation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/class_instance.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/random.h"

namespace engine {
namespace {
constexpr size_t kMaxRecorded = 4096;  // recorded plays kept for a reader that never drains
constexpr size_t kPrefetchAhead = 16;  // steps between asking for an object's memory and using it
}

World& InertWorld() {
  static World* world = new World(Services{});  // never destroyed: stand-ins outlive every scene
  return *world;
}

World::World(Services services)
    : services_(services), scheduler_(*this), tweens_(*this), input_(*this), triggers_(*this) {
  // Whatever the caller did not supply, the world makes quietly for itself.
  if (!services_.catalog) {
    auto catalog = std::make_unique<SimpleCatalog>();
    catalog->accept_any = true;
    services_.catalog = catalog.get();
    own_catalog_ = std::move(catalog);
  }
  if (!services_.audio) {
    own_audio_ = std::make_unique<SilentAudio>(*services_.catalog);
    services_.audio = own_audio_.get();
  }
  if (!services_.prefs) {
    own_prefs_ = std::make_unique<PrefsStore>(PrefsStore::InMemory());
    services_.prefs = own_prefs_.get();
  }
  if (!services_.analytics) {
    own_analytics_ = std::make_unique<NullAnalyticsSink>();
    services_.analytics = own_analytics_.get();
  }
  if (!services_.device) {
    own_device_ = std::make_unique<HeadlessDevice>();
    services_.device = own_device_.get();
  }
  if (!services_.random) {
    own_random_ = std::make_unique<Random>(0);
    services_.random = own_random_.get();
  }
  inert_ = std::make_unique<GameObject>(*this, ObjectId{}, "(missing object)");
  inert_->staged_ = true;  // never live, never found
}

World::~World() {
  // Objects go without their last steps: the run is over and services may already be gone.
  for (Slot& s : slots_) s.object.reset();
  inert_.reset();
  // No class-wide reference may outlive the world of its object.
  for (InstanceSlot* slot : instance_slots_) slot->Clear();
}

void World::DropInstance(InstanceSlot& slot) { std::erase(instance_slots_, &slot); }

void World::ForgetInstancesOf(const Behaviour& b) {
  std::erase_if(instance_slots_, [&b](InstanceSlot* slot) {
    if (slot->held_ != &b) return false;
    slot->Clear();
    return true;
  });
}

// ---- objects ----

GameObject& World::Allocate(std::string name, GameObject* parent, bool staged) {
  uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = std::make_unique<GameObject>(*this, ObjectId{index, slot.generation}, std::move(name));
  GameObject& o = *slot.object;
  o.staged_ = staged;
  o.scene_serial_ = scene_serial_;
  ++object_count_;
  Attach(o, parent);
  return o;
}

GameObject& World::Create(std::string name, GameObject* parent) {
  GameObject& o = Allocate(std::move(name), parent, parent && parent->staged_);
  o.UpdateLiveness(parent ? parent->live_ : !o.staged_);
  return o;
}

GameObject& World::CreateStaged(std::string name, GameObject* parent) {
  GameObject& o = Allocate(std::move(name), parent, true);
  o.scene_serial_ = scene_serial_ + 1;
  return o;
}

void World::Attach(GameObject& o, GameObject* parent, int index) {
  ListsChanged();
  o.parent_ = parent;
  auto& list = parent ? parent->children_ : (o.staged_ ? staged_roots_ : roots_);
  if (index < 0 || index > static_cast<int>(list.size())) list.push_back(&o);
  else list.insert(list.begin() + index, &o);
}

void World::Detach(GameObject& o) {
  ListsChanged();
  auto& list = o.parent_ ? o.parent_->children_ : (o.staged_ ? staged_roots_ : roots_);
  std::erase(list, &o);
  o.parent_ = nullptr;
}

GameObject* World::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* root : roots_) {
    if (root->destroying_ || root->name() != head) continue;
    if (slash == std::string_view::npos) return root;
    if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<GameObject*> World::FindAllNamed(std::string_view name) const {
  std::vector<GameObject*> found;
  ForEachObject([&](GameObject& o) {
    if (o.name() == name) found.push_back(&o);
  });
  return found;
}

namespace {
void Visit(GameObject& o, bool live_only, const std::function<void(GameObject&)>& fn) {
  if (o.destroying() || (live_only && !o.live())) return;
  fn(o);
  for (size_t i = 0; i < o.children().size(); ++i) Visit(*o.children()[i], live_only, fn);
}
}  // namespace

void World::ForEachLive(const std::function<void(GameObject&)>& fn) const {
  for (size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], true, fn);
}

const LiveLists& World::live_lists() const {
  if (lists_stale_) {
    lists_.Rebuild(roots_);
    lists_stale_ = false;
  }
  return lists_;
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  for (size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], false, fn);
}

Behaviour* World::FindFirst(const ClassInfo& cls) const {
  for (GameObject* o : live_lists().behaving)
    if (Behaviour* found = o->FindBehaviour(cls)) return found;
  return nullptr;
}

// ---- lifecycle ----

void World::BecameLive(GameObject& o) {
  const bool first = !o.created_;
  o.created_ = true;
  // Index loop: a step may add behaviours to its own object.
  for (size_t i = 0; i < o.behaviours_.size() && o.live_; ++i) {
    Behaviour& b = *o.behaviours_[i];
    if (b.removed_) continue;
    if (!b.created_) {
      b.created_ = true;
      BehaviourCreated(b);
      b.OnCreated();
      if (!o.live_) break;
    }
    b.OnShown();
  }
  if (!o.live_) return;
  if (o.animator_) o.animator_->OnShown();
  if (first && o.scene_tweens_) o.scene_tweens_->OnCreated();
  if (auto* a = o.audio(); a && a->play_on_awake) a->Play();
  if (auto* p = o.particles(); p && p->play_on_awake) p->Play();
}

void World::BecameHidden(GameObject& o) {
  for (size_t i = 0; i < o.behaviours_.size(); ++i) {
    Behaviour& b = *o.behaviours_[i];
    if (b.created_ && !b.removed_) b.OnHidden();
  }
  scheduler_.StopAllOf(o.id());
  if (o.animator_) o.animator_->OnHidden();
}

void World::BehaviourCreated(Behaviour& b) { pending_start_.emplace_back(b.object().id(), &b); }

void World::RunStarts() {
  // Index loop: a before-first-frame step may create objects whose own steps join the list.
  for (size_t i = 0; i < pending_start_.size(); ++i) {
    auto [id, b] = pending_start_[i];
    GameObject* o = Resolve(id);
    if (!o || b->removed_ || b->started_) {
      pending_start_[i].second = nullptr;
      continue;
    }
    if (!o->live_) continue;  // waits until the object is shown
    b->started_ = true;
    pending_start_[i].second = nullptr;
    b->OnStart();
  }
  std::erase_if(pending_start_, [](const auto& p) { return p.second == nullptr; });
}

void World::UpdateBehaviours(float dt) {
  // A copy: the steps below may add, show or hide objects.
  // Removed behaviours are freed only at the end of the frame, so every pointer stays good.
  const auto& behaviours = live_lists().behaviours;
  updating_.assign(behaviours.begin(), behaviours.end());
  const size_t count = updating_.size();
  for (size_t i = 0; i < count; ++i) {
    // Behaviours and their objects lie scattered on the heap: each is asked for a few steps
    // before its turn, so that the waits for memory overlap instead of adding up.
    if (i + 2 * kPrefetchAhead < count) __builtin_prefetch(updating_[i + 2 * kPrefetchAhead]);
    if (i + kPrefetchAhead < count) __builtin_prefetch(updating_[i + kPrefetchAhead]->object_, 1);
    Behaviour* b = updating_[i];
    if (b->started_ && !b->removed_ && b->object_->live_) b->OnUpdate(dt);
  }
}

void World::AdvanceAnimators(float dt) {
  const auto& animated = live_lists().animated;
  snapshot_.assign(animated.begin(), animated.end());
  for (GameObject* o : snapshot_)
    if (o->animator_ && o->live_) o->animator_->Advance(dt);
}

void World::Step(float dt) {
  ++frame_;
  dt_ = dt;
  time_ += dt;
  RunStarts();
  input_.Dispatch();
  UpdateBehaviours(dt);
  scheduler_.Resume();
  scheduler_.FireCalls();
  tweens_.Advance(dt);
  AdvanceAnimators(dt);
  triggers_.Check();
  EndOfFrame();
}

void World::EndOfFrame() {
  // Destroying may run steps that destroy more objects: repeat until none are left.
  while (!pending_destroy_.empty()) {
    auto ids = std::move(pending_destroy_);
    pending_destroy_.clear();
    for (ObjectId id : ids)
      if (GameObject* o = Resolve(id)) DestroyNow(*o);
  }
  if (!compact_behaviours_.empty()) ListsChanged();  // they list behaviours about to be freed
  for (ObjectId id : compact_behaviours_)
    if (GameObject* o = Resolve(id)) std::erase_if(o->behaviours_, [](const auto& b) { return b->removed_; });
  compact_behaviours_.clear();
  if (!requested_scene_.empty()) {
    const std::string name = std::move(requested_scene_);
    requested_scene_.clear();
    const std::string error = LoadSceneNow(name);
    if (!error.empty()) Log::Once("scene-load:" + name, LogLevel::kError, error);
  }
}

void World::DestroyNow(GameObject& o) {
  if (o.live_) {
    o.live_ = false;
    BecameHidden(o);
  }
  for (size_t i = 0; i < o.children_.size(); ++i) {
    o.children_[i]->destroying_ = true;
    DestroyNow(*o.children_[i]);
    --i;  // DestroyNow removed that child from the list
  }
  for (size_t i = 0; i < o.behaviours_.size(); ++i) {
    Behaviour& b = *o.behaviours_[i];
    if (b.created_ && !b.destroyed_ && !b.removed_) {
      b.destroyed_ = true;
      b.OnDestroyed();
      if (b.held_by_instance_) ForgetInstancesOf(b);
    }
  }
  // A destroyed step may have added children: they go too.
  while (!o.children_.empty()) {
    o.children_.back()->destroying_ = true;
    DestroyNow(*o.children_.back());
  }
  Free(o);
}

void World::Free(GameObject& o) {
  scheduler_.StopAllOf(o.id());
  Detach(o);  // its tweens stop resolving it and are dropped on their next step
  const ObjectId id = o.id();
  Slot& slot = slots_[id.index];
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  std::unique_ptr<GameObject> doomed = std::move(slot.object);
  free_slots_.push_back(id.index);
  --object_count_;
  doomed.reset();
}

// ---- scenes ----

void World::LoadScene(std::string_view name) { requested_scene_ = std::string(name); }

std::string World::LoadSceneNow(std::string_view name) {
  if (!loader_) return "no scene loader: cannot load '" + std::string(name) + "'";
  if (!loader_->Exists(name)) return "there is no scene named '" + std::string(name) + "'";
  std::string error = loader_->Build(*this, name);
  if (!error.empty()) {
    DiscardStaged();
    return "scene '" + std::string(name) + "' was refused:\n" + error;
  }
  // A scene loaded from a file path is still called by its own name, the file's stem.
  std::string scene(name);
  if (scene.size() > 5 && scene.compare(scene.size() - 5, 5, ".json") == 0)
    scene = std::filesystem::path(scene).stem().string();
  CommitStaged(std::move(scene));
  return {};
}

void World::DiscardStaged() {
  auto staged = std::move(staged_roots_);
  staged_roots_.clear();
  // Never live, so no steps run: they are simply freed, children first.
  std::function<void(GameObject&)> drop = [&](GameObject& o) {
    while (!o.children_.empty()) drop(*o.children_.back());
    Free(o);
  };
  for (GameObject* o : staged) drop(*o);
}

void World::CommitStaged(std::string scene_name) {
  // The old scene goes first, with its hidden and destroyed steps, except what survives loads.
  auto old_roots = roots_;
  for (GameObject* root : old_roots) {
    if (root->kept_) continue;
    root->destroying_ = true;
    DestroyNow(*root);
  }
  std::erase_if(pending_destroy_, [this](ObjectId id) { return Resolve(id) == nullptr; });
  ++scene_serial_;
  scene_name_ = std::move(scene_name);
  auto staged = std::move(staged_roots_);
  staged_roots_.clear();
  std::function<void(GameObject&)> unstage = [&](GameObject& o) {
    o.staged_ = false;
    for (GameObject* c : o.children_) unstage(*c);
  };
  for (GameObject* o : staged) {
    unstage(*o);
    roots_.push_back(o);
  }
  ListsChanged();
  // Created and shown run for every object of the scene before any before-first-frame step.
  for (GameObject* o : staged)
    if (Resolve(o->id()) == o) o->UpdateLiveness(true);
}

// ---- view ----

Camera* World::main_camera() const {
  for (GameObject* o : live_lists().cameras)
    if (Camera* c = o->Get<Camera>()) return c;
  return nullptr;
}

Vec3 World::ScreenToWorld(Vec2 pixel) const {
  if (Camera* c = main_camera()) return c->ScreenToWorld(pixel, viewport_);
  Camera fallback;
  return fallback.ScreenToWorld(pixel, viewport_);
}

Vec2 World::WorldToScreen(Vec3 world) const {
  if (Camera* c = main_camera()) return c->WorldToScreen(world, viewport_);
  Camera fallback;
  return fallback.WorldToScreen(world, viewport_);
}

// ---- records ----

void World::RecordSoundPlay(SoundPlay play) {
  if (sound_plays_.size() >= kMaxRecorded) sound_plays_.erase(sound_plays_.begin());
  sound_plays_.push_back(play);
}

std::vector<SoundPlay> World::DrainSoundPlays() { return std::exchange(sound_plays_, {}); }

void World::RecordParticlePlay(ParticlePlay play) {
  if (particle_plays_.size() >= kMaxRecorded) particle_plays_.erase(particle_plays_.begin());
  particle_plays_.push_back(play);
}

std::vector<ParticlePlay> World::DrainParticlePlays() { return std::exchange(particle_plays_, {}); }

}  // namespace engine
