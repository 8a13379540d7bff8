// Keyframe animation: clips of tracks over time (position, rotation, scale, colour, alpha,
// sprite, active) and events that call a method by name on the animated object exactly once
// per pass; an animator plays named states of such clips.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/arg.h"
#include "platform/engine/math.h"
#include "platform/engine/name.h"
#include "platform/engine/object_ref.h"

namespace engine {

class GameObject;

enum class TrackProperty { kPosition, kRotation, kScale, kColor, kAlpha, kSprite, kActive };

struct Keyframe {
  float time = 0;
  Vec3 vec;        // position, rotation (Euler degrees), scale
  Color color;     // colour; alpha uses color.a
  Name sprite;
  bool active = true;
};

struct AnimationTrack {
  std::string target;           // child path from the animated object; empty is the object itself
  TrackProperty property = TrackProperty::kPosition;
  std::vector<Keyframe> keys;   // sorted by time
};

struct AnimationEvent {
  float time = 0;
  Name method;
  Arg arg;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;          // seconds of one pass
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // sorted by time

  void Sort();                  // orders keys and events by time
  void Apply(GameObject& root, float time, std::vector<ObjectRef>& targets) const;
};

class Animator {
 public:
  struct State {
    Name name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    Name next;  // state that follows when a non-looping clip ends; empty stays on the last frame
  };

  explicit Animator(GameObject& owner) : owner_(owner) {}

  void AddState(State state) { states_.push_back(std::move(state)); }
  void SetDefaultState(Name name) { default_state_ = name; }
  Name default_state() const { return default_state_; }
  bool HasState(Name name) const { return FindState(name) >= 0; }
  const std::vector<State>& states() const { return states_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);  // disabled pauses where it is; enabled resumes
  bool Play(Name state);          // plays the state from its start; false when unknown
  Name state() const { return Current() ? Current()->name : Name(); }
  float state_time() const { return time_; }
  bool finished() const { return finished_; }

  bool keep_state_on_hide = false;  // otherwise showing the object again restarts the default state
  float speed = 1.0f;

  void Advance(float dt);  // one frame: moves the tracks, then delivers the events passed
  void OnShown();          // called by the world when the object becomes live
  void OnHidden();

 private:
  int FindState(Name name) const;  // -1 when unknown
  const State* Current() const { return current_ >= 0 ? &states_[static_cast<size_t>(current_)] : nullptr; }
  void Begin(int state);
  void FireEvents(const AnimationClip& clip, float from, float to, bool include_end);

  GameObject& owner_;
  std::vector<State> states_;
  Name default_state_;
  bool enabled_ = true;
  bool started_ = false;       // the default state has been started once
  bool was_hidden_ = false;
  int current_ = -1;           // by index: a state added later may move the others in memory
  float time_ = 0;             // seconds into the current pass
  bool finished_ = false;
  uint64_t serial_ = 0;        // changes on every Begin, so events can tell a state change
  std::vector<ObjectRef> targets_;  // resolved track targets of the current clip
};

}  // namespace engine
