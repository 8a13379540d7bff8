// The world: every scene object of the run, the frame loop that gives them life, scene loads,
// and the services behaviours reach (content, audio, prefs, analytics, device, random).
//
// One frame, in this order: before-first-frame steps, touch events, per-frame steps, routines,
// timed calls, tweens (completions last), animators (events), trigger overlaps, then the end
// of the frame: destroyed objects go, removed behaviours are freed, a requested scene loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/content_catalog.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input_router.h"
#include "platform/engine/live_lists.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/triggers.h"
#include "platform/engine/tween.h"

namespace ads {
class AdsSdk;
}

namespace engine {

class AnalyticsSink;
class Behaviour;
class ClassInfo;
class Device;
class PrefsStore;
class Random;
class InstanceSlot;

struct Services {
  const ContentCatalog* catalog = nullptr;
  AudioBackend* audio = nullptr;
  PrefsStore* prefs = nullptr;
  AnalyticsSink* analytics = nullptr;
  Device* device = nullptr;
  Random* random = nullptr;
  ads::AdsSdk* ads = nullptr;  // the ads SDK; none means no advertising at all
};

// Builds a named scene as staged objects of the world (see World::CreateStaged).
class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  virtual bool Exists(std::string_view name) const = 0;
  // Stages the scene's objects; returns "" or every problem found, one per line.
  virtual std::string Build(World& world, std::string_view name) = 0;
};

struct ParticlePlay {
  ObjectId object;
  double time = 0;
};

class World {
 public:
  explicit World(Services services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Objects.
  GameObject& Create(std::string name, GameObject* parent = nullptr);  // live at once if its parent is
  GameObject* Resolve(ObjectId id) const {                             // nullptr when gone
    if (!id.valid() || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object.get() : nullptr;
  }
  GameObject* Find(std::string_view path) const;                       // from the scene root, '/'-joined
  std::vector<GameObject*> FindAllNamed(std::string_view name) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  void ForEachLive(const std::function<void(GameObject&)>& fn) const;    // depth first, in order
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;  // live or not
  // The live objects by what they carry, in the order ForEachLive visits them. Valid until
  // the next change to the tree: copy a list before running anything that may change it.
  const LiveLists& live_lists() const;
  Behaviour* FindFirst(const ClassInfo& cls) const;  // first live behaviour of the class or one derived
  template <class T> T* FindFirst() const { return static_cast<T*>(FindFirst(T::StaticClass())); }
  GameObject& inert_object() { return *inert_; }     // stands in for a missing object
  size_t object_count() const { return object_count_; }

  // Frames.
  void Step(float dt);
  double time() const { return time_; }
  uint64_t frame() const { return frame_; }
  float delta_time() const { return dt_; }

  // Scenes.
  void SetSceneLoader(SceneLoader* loader) { loader_ = loader; }
  SceneLoader* scene_loader() const { return loader_; }
  void LoadScene(std::string_view name);          // replaces the scene at the end of the frame
  std::string LoadSceneNow(std::string_view name); // "" or why it was refused (the old scene stays)
  const std::string& scene_name() const { return scene_name_; }
  int scene_serial() const { return scene_serial_; }
  // Loaders build a scene as staged objects: never live and never found until committed.
  GameObject& CreateStaged(std::string name, GameObject* parent);
  void CommitStaged(std::string scene_name);  // the old scene goes, the staged one comes alive
  void DiscardStaged();

  // View.
  Camera* main_camera() const;
  void SetViewport(Vec2 pixels) { viewport_ = pixels; }
  Vec2 viewport() const { return viewport_; }
  Vec3 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec3 world) const;

  // Systems.
  Tweens& tweens() { return tweens_; }
  Scheduler& scheduler() { return scheduler_; }
  InputRouter& input() { return input_; }

  // Services.
  const Services& services() const { return services_; }
  const ContentCatalog& catalog() const { return *services_.catalog; }
  AudioBackend& audio() { return *services_.audio; }
  PrefsStore& prefs() { return *services_.prefs; }
  AnalyticsSink& analytics() { return *services_.analytics; }
  Device& device() { return *services_.device; }
  Random& random() { return *services_.random; }
  ads::AdsSdk* ads_sdk() const { return services_.ads; }  // nullptr when the run has none

  // What was played, for scripted checks: drained by the reader.
  void RecordSoundPlay(SoundPlay play);
  std::vector<SoundPlay> DrainSoundPlays();
  void RecordParticlePlay(ParticlePlay play);
  std::vector<ParticlePlay> DrainParticlePlays();

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class InstanceSlot;
  // Class-wide references holding one of this world's behaviours (see class_instance.h).
  void HoldInstance(InstanceSlot& slot) { instance_slots_.push_back(&slot); }
  void DropInstance(InstanceSlot& slot);
  void ForgetInstancesOf(const Behaviour& b);  // clears every reference that holds b
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  GameObject& Allocate(std::string name, GameObject* parent, bool staged);
  void Attach(GameObject& o, GameObject* parent, int index = -1);
  void Detach(GameObject& o);
  void BecameLive(GameObject& o);
  void BecameHidden(GameObject& o);
  void BehaviourCreated(Behaviour& b);
  void RunStarts();
  void UpdateBehaviours(float dt);
  void AdvanceAnimators(float dt);
  void EndOfFrame();
  void DestroyNow(GameObject& o);  // runs the last steps of o and its children and frees them
  void Free(GameObject& o);
  void ListsChanged() { lists_stale_ = true; }

  Services services_;
  std::unique_ptr<ContentCatalog> own_catalog_;
  std::unique_ptr<AudioBackend> own_audio_;
  std::unique_ptr<PrefsStore> own_prefs_;
  std::unique_ptr<AnalyticsSink> own_analytics_;
  std::unique_ptr<Device> own_device_;
  std::unique_ptr<Random> own_random_;

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> staged_roots_;
  std::unique_ptr<GameObject> inert_;
  size_t object_count_ = 0;

  std::vector<std::pair<ObjectId, Behaviour*>> pending_start_;
  std::vector<ObjectId> pending_destroy_;
  std::vector<ObjectId> compact_behaviours_;  // objects with removed behaviours to free
  std::vector<GameObject*> snapshot_;  // reused each phase
  std::vector<Behaviour*> updating_;
  mutable LiveLists lists_;
  mutable bool lists_stale_ = true;

  double time_ = 0;
  uint64_t frame_ = 0;
  float dt_ = 0;

  SceneLoader* loader_ = nullptr;
  std::string scene_name_;
  std::string requested_scene_;
  int scene_serial_ = 0;
  Vec2 viewport_{1280, 720};

  Scheduler scheduler_;
  Tweens tweens_;
  InputRouter input_;
  Triggers triggers_;

  std::vector<SoundPlay> sound_plays_;
  std::vector<ParticlePlay> particle_plays_;
  std::vector<InstanceSlot*> instance_slots_;
};

World& InertWorld();  // a world of no scene, owner of the stand-ins for missing references

}  // namespace engine
