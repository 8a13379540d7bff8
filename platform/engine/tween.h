// Tweens: a value of an object (position, scale, rotation, tint) moves to a target over a time
// or at a speed, after a delay, along an easing curve, optionally looping, then a completion
// runs. Parameters not given take the defaults: 1 second, no delay, ease-out-exponential, no loop.
//
//   world.tweens().MoveLocal(bottle, {2, 1, 0}).Time(0.5f).SetEase(Ease::kOutBack)
//       .OnComplete(controller, "Item_1_Placed");
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/binding.h"
#include "platform/engine/easing.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace engine {

enum class LoopType : uint8_t { kNone, kLoop, kPingPong };

template <>
struct EnumNames<LoopType> {
  static constexpr std::pair<const char*, LoopType> kNames[] = {
      {"none", LoopType::kNone}, {"loop", LoopType::kLoop}, {"pingpong", LoopType::kPingPong}};
};

enum class TweenKind : uint8_t {
  kWait,         // changes nothing: a timer whose end runs the completion
  kMove,         // world position
  kMoveLocal,    // local position
  kScale,        // local scale
  kRotate,       // world Euler angles
  kRotateLocal,  // local Euler angles
  kRotateZ,      // local z angle only
  kRotateBy,     // adds to the local Euler angles
  kShake,        // shakes the local z angle about where it started
  kColor,        // tint of the sprite (or screen image) with alpha
};

template <>
struct EnumNames<TweenKind> {
  static constexpr std::pair<const char*, TweenKind> kNames[] = {
      {"wait", TweenKind::kWait},         {"move", TweenKind::kMove},       {"move_local", TweenKind::kMoveLocal},
      {"scale", TweenKind::kScale},       {"rotate", TweenKind::kRotate},   {"rotate_local", TweenKind::kRotateLocal},
      {"rotate_z", TweenKind::kRotateZ},  {"rotate_by", TweenKind::kRotateBy}, {"shake", TweenKind::kShake},
      {"color", TweenKind::kColor}};
};

struct TweenSettings {
  TweenKind kind = TweenKind::kWait;
  Vec3 to;                     // target (or amount for rotate_by; x = amplitude for shake)
  Color to_color;              // target of a colour tween
  float time = 1.0f;           // seconds, or units per second when speed_based
  bool speed_based = false;
  float delay = 0.0f;
  Ease ease = Ease::kOutExpo;
  LoopType loop = LoopType::kNone;
  int loops = -1;              // passes when looping; -1 loops without end
  Binding on_complete;         // runs after the last pass
};

inline TweenSettings MakeSettings(TweenKind kind, Vec3 to) {
  TweenSettings settings;
  settings.kind = kind;
  settings.to = to;
  return settings;
}

// A running tween, addressed by a generational handle that goes stale when it ends.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(class Tweens* tweens, uint32_t index, uint32_t generation)
      : tweens_(tweens), index_(index), generation_(generation) {}
  bool running() const;
  TweenHandle& Time(float seconds);
  TweenHandle& Speed(float units_per_second);
  TweenHandle& Delay(float seconds);
  TweenHandle& SetEase(Ease ease);
  TweenHandle& Loop(LoopType type, int loops = -1);
  TweenHandle& OnComplete(GameObject* target, std::string_view method, Arg arg = {});
  TweenHandle& OnComplete(Binding binding);
  TweenHandle& OnComplete(std::function<void()> done);
  void Cancel();
  void Pause();
  void Resume();

 private:
  friend class Tweens;
  bool valid() const;  // the tween it names is still running
  class Tweens* tweens_ = nullptr;
  uint32_t index_ = 0, generation_ = 0;
};

class Tweens {
 public:
  explicit Tweens(class World& world) : world_(world) {}
  TweenHandle Start(GameObject& object, const TweenSettings& settings);
  TweenHandle Move(GameObject& o, Vec3 to) { return Start(o, MakeSettings(TweenKind::kMove, to)); }
  TweenHandle MoveLocal(GameObject& o, Vec3 to) { return Start(o, MakeSettings(TweenKind::kMoveLocal, to)); }
  TweenHandle Scale(GameObject& o, Vec3 to) { return Start(o, MakeSettings(TweenKind::kScale, to)); }
  TweenHandle Rotate(GameObject& o, Vec3 to) { return Start(o, MakeSettings(TweenKind::kRotate, to)); }
  TweenHandle RotateLocal(GameObject& o, Vec3 to) { return Start(o, MakeSettings(TweenKind::kRotateLocal, to)); }
  TweenHandle RotateZ(GameObject& o, float to) { return Start(o, MakeSettings(TweenKind::kRotateZ, {0, 0, to})); }
  TweenHandle RotateBy(GameObject& o, Vec3 by) { return Start(o, MakeSettings(TweenKind::kRotateBy, by)); }
  // Shakes the z angle by `amplitude` degrees; replaces a shake already running on the object.
  TweenHandle Shake(GameObject& o, float amplitude, float time, float delay);
  TweenHandle Color(GameObject& o, engine::Color to) {
    TweenSettings settings = MakeSettings(TweenKind::kColor, {});
    settings.to_color = to;
    return Start(o, settings);
  }

  void CancelAll(const GameObject& object);
  bool IsTweening(const GameObject& object) const;
  size_t running() const { return running_; }
  void Advance(float dt);  // one frame; completions run after every tween has moved

 private:
  friend class TweenHandle;
  // What a frame reads and writes of a running tween, packed in one cache line: the frame's
  // pass over every tween then streams through memory. The rest lives in `Extra`, same index.
  struct alignas(64) Entry {
    ObjectId object;         // of this world
    float elapsed = 0;       // seconds into the delay, then into the pass
    float duration = 0;      // seconds of one pass
    Vec3 from;
    Vec3 to;                 // target (or amount for rotate_by; x = amplitude for shake)
    int pass = 0;
    int loops = -1;
    Ease ease = Ease::kOutExpo;
    TweenKind kind = TweenKind::kWait;
    LoopType loop = LoopType::kNone;
    bool alive = false;
    bool paused = false;
    bool started = false;    // the delay is over and the start value was taken
    bool reverse = false;
    bool fresh = false;      // it may have been started in this frame: see Extra::start_frame
  };
  // What is read only when a tween starts, begins moving, changes colour or ends.
  struct Extra {
    uint32_t generation = 1;
    uint64_t start_frame = 0;  // a tween first moves in the frame after it was started
    float time = 1.0f;
    bool speed_based = false;
    float delay = 0.0f;
    engine::Color to_color;
    engine::Color from_color;
    Binding on_complete;
    std::function<void()> done;
  };
  void Begin(uint32_t index, GameObject& o);
  void Apply(uint32_t index, GameObject& o, float eased);
  void Finish(uint32_t index);
  bool Valid(uint32_t index, uint32_t generation) const {
    return index < entries_.size() && entries_[index].alive && extras_[index].generation == generation;
  }

  World& world_;
  std::vector<Entry> entries_;
  std::vector<Extra> extras_;
  std::vector<uint32_t> free_;
  size_t running_ = 0;
  std::vector<std::pair<Binding, std::function<void()>>> completions_;  // reused each frame
};

// Tweens defined in scene data on an object under a string id: restarted from their beginning
// or paused by id.
class SceneTweens {
 public:
  struct Definition {
    Name id;
    TweenSettings settings;
    bool autoplay = false;     // starts when the object is first created
    bool has_from = false;     // restart begins from `from` rather than where it first began
    Vec3 from;
    engine::Color from_color;
  };

  explicit SceneTweens(GameObject& owner) : owner_(owner) {}
  void Add(Definition def) {
    Slot slot;
    slot.def = std::move(def);
    defs_.push_back(std::move(slot));
  }
  bool Has(Name id) const;
  std::vector<Name> Ids() const;
  bool Restart(Name id);   // false when there is no tween of that id
  bool Pause(Name id);
  void PauseAll();
  bool IsPlaying(Name id) const;
  void OnCreated();        // starts the autoplay tweens

 private:
  struct Slot {
    Definition def;
    TweenHandle running;
    bool started_once = false;
    Vec3 first_from;
    engine::Color first_color;
  };
  GameObject& owner_;
  std::vector<Slot> defs_;
};

}  // namespace engine
