#include "platform/engine/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"

namespace engine {
namespace {

// Sixty steps of 1/60 s sum to a hair under one second in floats: that close is the end.
constexpr float kTimeSlack = 1e-4f;
// A clip far shorter than a frame (or a speed far too high) would otherwise wrap without end in
// one frame; past this many passes the rest of the frame's time is dropped.
constexpr int kMaxPassesPerFrame = 1000;

// The two keys around `time` and how far between them it lies.
void Sample(const std::vector<Keyframe>& keys, float time, const Keyframe*& a, const Keyframe*& b, float& t) {
  a = b = &keys.front();
  t = 0;
  if (time <= keys.front().time) return;
  if (time >= keys.back().time) {
    a = b = &keys.back();
    return;
  }
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float v, const Keyframe& k) { return v < k.time; });
  b = &*it;
  a = &*(it - 1);
  const float span = b->time - a->time;
  t = span > 0 ? (time - a->time) / span : 1;
}

}  // namespace

void AnimationClip::Sort() {
  for (auto& track : tracks)
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& x, const Keyframe& y) { return x.time < y.time; });
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
}

void AnimationClip::Apply(GameObject& root, float time, std::vector<ObjectRef>& targets) const {
  if (targets.size() != tracks.size()) {
    targets.assign(tracks.size(), ObjectRef());
    for (size_t i = 0; i < tracks.size(); ++i)
      targets[i] = ObjectRef(tracks[i].target.empty() ? &root : root.FindChild(tracks[i].target));
  }
  for (size_t i = 0; i < tracks.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    GameObject* o = targets[i].get();
    if (!o || track.keys.empty()) continue;
    const Keyframe *a, *b;
    float t;
    Sample(track.keys, time, a, b, t);
    switch (track.property) {
      case TrackProperty::kPosition: o->SetLocalPosition(Lerp(a->vec, b->vec, t)); break;
      case TrackProperty::kRotation: o->SetLocalRotation(Lerp(a->vec, b->vec, t)); break;
      case TrackProperty::kScale: o->SetLocalScale(Lerp(a->vec, b->vec, t)); break;
      case TrackProperty::kColor:
      case TrackProperty::kAlpha: {
        const Color c = Lerp(a->color, b->color, t);
        auto paint = [&](Color& target) {
          if (track.property == TrackProperty::kColor) target = c;
          else target.a = c.a;
        };
        if (auto* s = o->sprite()) paint(s->color);
        if (auto* img = o->Get<ScreenImage>()) paint(img->color);
        if (auto* txt = o->Get<Text>()) paint(txt->color);
        break;
      }
      case TrackProperty::kSprite: {
        // Stepped: a sprite holds until the next key.
        const Keyframe& k = t >= 1 ? *b : *a;
        if (auto* s = o->sprite()) s->sprite = k.sprite;
        else if (auto* img = o->Get<ScreenImage>()) img->sprite = k.sprite;
        break;
      }
      case TrackProperty::kActive: {
        const Keyframe& k = t >= 1 ? *b : *a;
        if (o->active_self() != k.active && o != &root) o->SetActive(k.active);
        break;
      }
    }
  }
}

int Animator::FindState(Name name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::Begin(int state) {
  current_ = state;
  time_ = 0;
  finished_ = false;
  ++serial_;
  targets_.clear();
  if (const State* s = Current(); s && s->clip) s->clip->Apply(owner_, 0, targets_);
}

void Animator::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled_ && owner_.live() && !started_) OnShown();
}

bool Animator::Play(Name state) {
  const int s = FindState(state);
  if (s < 0) return false;
  started_ = true;
  Begin(s);
  return true;
}

void Animator::OnShown() {
  const bool restart = !started_ || (was_hidden_ && !keep_state_on_hide);
  was_hidden_ = false;
  if (!enabled_ || !restart) return;
  started_ = true;
  Begin(FindState(default_state_));
}

void Animator::OnHidden() { was_hidden_ = true; }

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool include_end) {
  const uint64_t serial = serial_;
  for (const AnimationEvent& e : clip.events) {
    const bool due = e.time >= from && (e.time < to || (include_end && e.time <= to));
    if (!due) continue;
    owner_.Call(e.method, e.arg);
    if (serial != serial_ || !owner_.live()) return;  // the event changed the state: the old pass ends
  }
}

void Animator::Advance(float dt) {
  const State* current = Current();
  if (!enabled_ || !current || !current->clip || finished_) return;
  // Held for the frame: an event may add states or play another one while this clip runs.
  const std::shared_ptr<const AnimationClip> held = current->clip;
  const AnimationClip& clip = *held;
  const float state_speed = current->speed;
  const uint64_t serial = serial_;
  const float length = std::max(clip.length, 0.0f);
  float from = time_;
  float to = time_ + dt * speed * state_speed;
  if (!std::isfinite(to)) to = from;  // a speed set from outside may be anything
  if (!clip.loop) {
    const bool ends = to + kTimeSlack >= length;
    if (ends) to = length;
    time_ = to;
    clip.Apply(owner_, time_, targets_);
    FireEvents(clip, from, to, ends);
    if (serial != serial_) return;
    if (ends) {
      finished_ = true;
      if (const Name next = Current()->next; !next.empty()) Play(next);
    }
    return;
  }
  if (length <= 0) return;
  // Looping: each pass delivers its events once, however many passes one frame spans.
  for (int passes = 0; to + kTimeSlack >= length; ++passes) {
    if (passes == kMaxPassesPerFrame) {
      to = 0;
      break;
    }
    clip.Apply(owner_, length, targets_);
    FireEvents(clip, from, length, false);
    if (serial != serial_) return;
    to = std::max(0.0f, to - length);
    from = 0;
  }
  time_ = to;
  clip.Apply(owner_, time_, targets_);
  FireEvents(clip, from, to, false);
}

}  // namespace engine
