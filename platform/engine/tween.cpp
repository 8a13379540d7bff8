#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

// The value a tween of this kind reads and writes, as a vector.
Vec3 CurrentValue(TweenKind kind, const GameObject& o) {
  switch (kind) {
    case TweenKind::kMove: return o.position();
    case TweenKind::kMoveLocal: return o.local_position();
    case TweenKind::kScale: return o.local_scale();
    case TweenKind::kRotate: return o.rotation();
    case TweenKind::kRotateLocal:
    case TweenKind::kRotateZ:
    case TweenKind::kRotateBy:
    case TweenKind::kShake: return o.local_rotation();
    case TweenKind::kWait:
    case TweenKind::kColor: return {};
  }
  return {};
}

Color CurrentColor(const GameObject& o) {
  if (auto* s = o.sprite()) return s->color;
  if (auto* i = o.Get<ScreenImage>()) return i->color;
  if (auto* t = o.Get<Text>()) return t->color;
  return {};
}

void SetColor(GameObject& o, Color c) {
  if (auto* s = o.sprite()) s->color = c;
  if (auto* i = o.Get<ScreenImage>()) i->color = c;
  if (auto* t = o.Get<Text>()) t->color = c;
}

constexpr int kShakeVibrations = 3;
// Sixty steps of 1/60 s sum to a hair under one second in floats; a pass that is this close
// to its end has ended, so "one second later" means exactly sixty frames.
constexpr float kTimeSlack = 1e-4f;
// A loop far shorter than a frame (or a speed far too high) would otherwise wrap without end
// in one frame; past this many passes the rest of the frame's time is dropped.
constexpr int kMaxPassesPerFrame = 1000;
constexpr uint32_t kPrefetchAhead = 16; // tweens between asking for an object's memory and using it

}  // namespace

TweenHandle Tweens::Start(GameObject& object, const TweenSettings& settings) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
    extras_.emplace_back();
  }
  Entry& e = entries_[index];
  Extra& x = extras_[index];
  const uint32_t generation = x.generation;
  e = Entry{};
  x = Extra{};
  x.generation = generation;
  // Tweens move objects of their own world; any other (such as a missing object's stand-in)
  // resolves to nothing and the tween is dropped on its first step.
  if (&object.world() == &world_) e.object = object.id();
  e.to = settings.to;
  e.loops = settings.loops;
  e.ease = settings.ease;
  e.kind = settings.kind;
  e.loop = settings.loop;
  e.alive = true;
  e.fresh = true;
  x.start_frame = world_.frame();
  x.time = settings.time;
  x.speed_based = settings.speed_based;
  x.delay = settings.delay;
  x.to_color = settings.to_color;
  x.on_complete = settings.on_complete;
  ++running_;
  return TweenHandle(this, index, generation);
}

TweenHandle Tweens::Shake(GameObject& o, float amplitude, float time, float delay) {
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.alive && e.kind == TweenKind::kShake && world_.Resolve(e.object) == &o) {
      if (e.started) o.SetLocalRotation(e.from);  // back to rest before the new shake takes over
      Finish(i);
    }
  }
  TweenSettings settings = MakeSettings(TweenKind::kShake, {amplitude, 0, 0});
  settings.time = time;
  settings.delay = delay;
  return Start(o, settings);
}

void Tweens::CancelAll(const GameObject& object) {
  for (uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].alive && world_.Resolve(entries_[i].object) == &object) Finish(i);
}

bool Tweens::IsTweening(const GameObject& object) const {
  for (const Entry& e : entries_)
    if (e.alive && world_.Resolve(e.object) == &object) return true;
  return false;
}

void Tweens::Finish(uint32_t index) {
  Entry& e = entries_[index];
  if (!e.alive) return;
  e.alive = false;
  Extra& x = extras_[index];
  x.done = nullptr;
  ++x.generation;
  free_.push_back(index);
  --running_;
}

void Tweens::Begin(uint32_t index, GameObject& o) {
  Entry& e = entries_[index];
  Extra& x = extras_[index];
  e.started = true;
  e.from = CurrentValue(e.kind, o);
  x.from_color = CurrentColor(o);
  e.duration = x.time;
  if (x.speed_based) {
    float distance = 0;
    switch (e.kind) {
      case TweenKind::kRotateZ: distance = std::abs(e.to.z - e.from.z); break;
      case TweenKind::kRotateBy: distance = Length(e.to); break;
      case TweenKind::kColor: distance = std::abs(x.to_color.a - x.from_color.a); break;
      default: distance = Length(e.to - e.from); break;
    }
    e.duration = x.time > 0 ? distance / x.time : 0;
  }
}

void Tweens::Apply(uint32_t index, GameObject& o, float p) {
  const Entry& e = entries_[index];
  const float v = Evaluate(e.ease, e.reverse ? 1 - p : p);
  const Vec3 to = e.to;
  switch (e.kind) {
    case TweenKind::kWait: break;
    case TweenKind::kMove: o.SetPosition(Lerp(e.from, to, v)); break;
    case TweenKind::kMoveLocal: o.SetLocalPosition(Lerp(e.from, to, v)); break;
    case TweenKind::kScale: o.SetLocalScale(Lerp(e.from, to, v)); break;
    case TweenKind::kRotate: o.SetRotation(Lerp(e.from, to, v)); break;
    case TweenKind::kRotateLocal: o.SetLocalRotation(Lerp(e.from, to, v)); break;
    case TweenKind::kRotateZ: o.SetLocalRotation({e.from.x, e.from.y, Lerp(e.from.z, to.z, v)}); break;
    case TweenKind::kRotateBy: o.SetLocalRotation(e.from + to * v); break;
    case TweenKind::kShake: {
      // A decaying swing about where the shake began.
      const float swing = std::sin(v * 2 * kPi * kShakeVibrations) * (1 - v);
      o.SetLocalRotation({e.from.x, e.from.y, e.from.z + to.x * swing});
      break;
    }
    case TweenKind::kColor: {
      const Extra& x = extras_[index];
      SetColor(o, Lerp(x.from_color, x.to_color, v));
      break;
    }
  }
}

void Tweens::Advance(float dt) {
  completions_.clear();
  const uint64_t frame = world_.frame();
  // Index loop: completions and new tweens never run inside it, but Start may grow the vector.
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    // The objects lie scattered on the heap: each is asked for a few tweens before its turn.
    if (i + kPrefetchAhead < entries_.size() && entries_[i + kPrefetchAhead].alive)
      if (GameObject* ahead = world_.Resolve(entries_[i + kPrefetchAhead].object)) __builtin_prefetch(ahead, 1);
    Entry& e = entries_[i];
    if (!e.alive || e.paused) continue;
    if (e.fresh) {
      if (extras_[i].start_frame == frame) continue;
      e.fresh = false;
    }
    GameObject* o = world_.Resolve(e.object);
    if (!o) {
      Finish(i);  // its object is gone: dropped quietly, no completion
      continue;
    }
    float step = dt;
    if (!e.started) {
      e.elapsed += step;
      const float delay = extras_[i].delay;
      if (e.elapsed + kTimeSlack < delay) continue;
      step = std::max(0.0f, e.elapsed - delay);
      e.elapsed = 0;
      Begin(i, *o);
    }
    e.elapsed += step;
    bool finished = false;
    if (e.duration <= 0) {
      // A pass without time cannot loop: it ends at once.
      e.reverse = false;
      Apply(i, *o, 1);
      finished = true;
    } else {
      for (int passes = 0; e.elapsed + kTimeSlack >= e.duration; ++passes) {
        if (e.loop == LoopType::kNone || (e.loops > 0 && e.pass + 1 >= e.loops)) {
          Apply(i, *o, 1);
          finished = true;
          break;
        }
        if (passes == kMaxPassesPerFrame) {
          e.elapsed = 0;
          break;
        }
        if (e.loops > 0) ++e.pass;  // an endless loop counts nothing, so nothing overflows
        e.elapsed = std::max(0.0f, e.elapsed - e.duration);  // carry the leftover time so that loops never jerk
        if (e.loop == LoopType::kPingPong) e.reverse = !e.reverse;
      }
      if (!finished) Apply(i, *o, std::min(1.0f, e.elapsed / e.duration));
    }
    if (finished) {
      Extra& x = extras_[i];
      if (!x.on_complete.empty() || x.done) completions_.emplace_back(x.on_complete, std::move(x.done));
      Finish(i);
    }
  }
  // Completions run last, so that one may start, cancel or restart tweens freely.
  auto pending = std::move(completions_);
  for (auto& [binding, done] : pending) {
    binding.Fire();
    if (done) done();
  }
  completions_ = std::move(pending);
}

// ---- TweenHandle ----

bool TweenHandle::valid() const { return tweens_ && tweens_->Valid(index_, generation_); }

bool TweenHandle::running() const { return valid(); }

TweenHandle& TweenHandle::Time(float seconds) {
  if (valid()) tweens_->extras_[index_].time = seconds, tweens_->extras_[index_].speed_based = false;
  return *this;
}
TweenHandle& TweenHandle::Speed(float units_per_second) {
  if (valid()) tweens_->extras_[index_].time = units_per_second, tweens_->extras_[index_].speed_based = true;
  return *this;
}
TweenHandle& TweenHandle::Delay(float seconds) {
  if (valid()) tweens_->extras_[index_].delay = seconds;
  return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (valid()) tweens_->entries_[index_].ease = ease;
  return *this;
}
TweenHandle& TweenHandle::Loop(LoopType type, int loops) {
  if (valid()) tweens_->entries_[index_].loop = type, tweens_->entries_[index_].loops = loops;
  return *this;
}
TweenHandle& TweenHandle::OnComplete(GameObject* target, std::string_view method, Arg arg) {
  return OnComplete(Binding{ObjectRef(target), ObjectAction::kCall, Name(method), std::move(arg)});
}
TweenHandle& TweenHandle::OnComplete(Binding binding) {
  if (valid()) tweens_->extras_[index_].on_complete = std::move(binding);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> done) {
  if (valid()) tweens_->extras_[index_].done = std::move(done);
  return *this;
}
void TweenHandle::Cancel() {
  if (valid()) tweens_->Finish(index_);
}
void TweenHandle::Pause() {
  if (valid()) tweens_->entries_[index_].paused = true;
}
void TweenHandle::Resume() {
  if (valid()) tweens_->entries_[index_].paused = false;
}

// ---- SceneTweens ----

bool SceneTweens::Has(Name id) const {
  for (const Slot& s : defs_)
    if (s.def.id == id) return true;
  return false;
}

std::vector<Name> SceneTweens::Ids() const {
  std::vector<Name> ids;
  for (const Slot& s : defs_) ids.push_back(s.def.id);
  return ids;
}

bool SceneTweens::Restart(Name id) {
  bool found = false;
  for (Slot& s : defs_) {
    if (s.def.id != id) continue;
    found = true;
    s.running.Cancel();
    if (s.def.has_from) {
      s.first_from = s.def.from;
      s.first_color = s.def.from_color;
      s.started_once = true;
    } else if (!s.started_once) {
      s.first_from = CurrentValue(s.def.settings.kind, owner_);
      s.first_color = CurrentColor(owner_);
      s.started_once = true;
    }
    // From its beginning: the value it started from the first time.
    switch (s.def.settings.kind) {
      case TweenKind::kMove: owner_.SetPosition(s.first_from); break;
      case TweenKind::kMoveLocal: owner_.SetLocalPosition(s.first_from); break;
      case TweenKind::kScale: owner_.SetLocalScale(s.first_from); break;
      case TweenKind::kRotate: owner_.SetRotation(s.first_from); break;
      case TweenKind::kRotateLocal:
      case TweenKind::kRotateZ:
      case TweenKind::kRotateBy:
      case TweenKind::kShake: owner_.SetLocalRotation(s.first_from); break;
      case TweenKind::kColor: SetColor(owner_, s.first_color); break;
      case TweenKind::kWait: break;
    }
    s.running = owner_.world().tweens().Start(owner_, s.def.settings);
  }
  return found;
}

bool SceneTweens::Pause(Name id) {
  bool found = false;
  for (Slot& s : defs_)
    if (s.def.id == id) s.running.Pause(), found = true;
  return found;
}

void SceneTweens::PauseAll() {
  for (Slot& s : defs_) s.running.Pause();
}

bool SceneTweens::IsPlaying(Name id) const {
  for (const Slot& s : defs_)
    if (s.def.id == id && s.running.running()) return true;
  return false;
}

void SceneTweens::OnCreated() {
  for (Slot& s : defs_)
    if (s.def.autoplay) Restart(s.def.id);
}

}  // namespace engine
