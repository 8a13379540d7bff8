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

}  // namespace

TweenHandle Tweens::Start(GameObject& object, const TweenSettings& settings) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[index];
  const uint32_t generation = e.generation;
  e = Entry{};
  e.generation = generation;
  e.alive = true;
  e.object = ObjectRef(&object);
  e.settings = settings;
  e.start_frame = world_.frame();
  ++running_;
  return TweenHandle(this, index, generation);
}

TweenHandle Tweens::Shake(GameObject& o, float amplitude, float time, float delay) {
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.alive && e.settings.kind == TweenKind::kShake && e.object.get() == &o) {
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
    if (entries_[i].alive && entries_[i].object.get() == &object) Finish(i);
}

bool Tweens::IsTweening(const GameObject& object) const {
  for (const Entry& e : entries_)
    if (e.alive && e.object.get() == &object) return true;
  return false;
}

void Tweens::Finish(uint32_t index) {
  Entry& e = entries_[index];
  if (!e.alive) return;
  e.alive = false;
  e.done = nullptr;
  ++e.generation;
  free_.push_back(index);
  --running_;
}

void Tweens::Begin(Entry& e, GameObject& o) {
  e.started = true;
  e.from = CurrentValue(e.settings.kind, o);
  e.from_color = CurrentColor(o);
  e.duration = e.settings.time;
  if (e.settings.speed_based) {
    float distance = 0;
    switch (e.settings.kind) {
      case TweenKind::kRotateZ: distance = std::abs(e.settings.to.z - e.from.z); break;
      case TweenKind::kRotateBy: distance = Length(e.settings.to); break;
      case TweenKind::kColor: distance = std::abs(e.settings.to_color.a - e.from_color.a); break;
      default: distance = Length(e.settings.to - e.from); break;
    }
    e.duration = e.settings.time > 0 ? distance / e.settings.time : 0;
  }
}

void Tweens::Apply(Entry& e, GameObject& o, float p) {
  const float v = Evaluate(e.settings.ease, e.reverse ? 1 - p : p);
  const Vec3 to = e.settings.to;
  switch (e.settings.kind) {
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
    case TweenKind::kColor: SetColor(o, Lerp(e.from_color, e.settings.to_color, v)); break;
  }
}

void Tweens::Advance(float dt) {
  completions_.clear();
  const uint64_t frame = world_.frame();
  // Index loop: completions and new tweens never run inside it, but Start may grow the vector.
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.alive || e.paused || e.start_frame == frame) continue;
    GameObject* o = e.object.get();
    if (!o) {
      Finish(i);  // its object is gone: dropped quietly, no completion
      continue;
    }
    float step = dt;
    if (!e.started) {
      e.elapsed += step;
      if (e.elapsed + kTimeSlack < e.settings.delay) continue;
      step = std::max(0.0f, e.elapsed - e.settings.delay);
      e.elapsed = 0;
      Begin(e, *o);
    }
    e.elapsed += step;
    bool finished = false;
    if (e.duration <= 0) {
      // A pass without time cannot loop: it ends at once.
      e.reverse = false;
      Apply(e, *o, 1);
      finished = true;
    } else {
      for (int passes = 0; e.elapsed + kTimeSlack >= e.duration; ++passes) {
        if (e.settings.loop == LoopType::kNone || (e.settings.loops > 0 && e.pass + 1 >= e.settings.loops)) {
          Apply(e, *o, 1);
          finished = true;
          break;
        }
        if (passes == kMaxPassesPerFrame) {
          e.elapsed = 0;
          break;
        }
        if (e.settings.loops > 0) ++e.pass;  // an endless loop counts nothing, so nothing overflows
        e.elapsed = std::max(0.0f, e.elapsed - e.duration);  // carry the leftover time so that loops never jerk
        if (e.settings.loop == LoopType::kPingPong) e.reverse = !e.reverse;
      }
      if (!finished) Apply(e, *o, std::min(1.0f, e.elapsed / e.duration));
    }
    if (finished) {
      if (!e.settings.on_complete.empty() || e.done) completions_.emplace_back(e.settings.on_complete, std::move(e.done));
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

TweenSettings* TweenHandle::settings() const {
  if (!tweens_ || index_ >= tweens_->entries_.size()) return nullptr;
  auto& e = tweens_->entries_[index_];
  return e.alive && e.generation == generation_ ? &e.settings : nullptr;
}

bool TweenHandle::running() const { return settings() != nullptr; }

TweenHandle& TweenHandle::Time(float seconds) {
  if (auto* s = settings()) s->time = seconds, s->speed_based = false;
  return *this;
}
TweenHandle& TweenHandle::Speed(float units_per_second) {
  if (auto* s = settings()) s->time = units_per_second, s->speed_based = true;
  return *this;
}
TweenHandle& TweenHandle::Delay(float seconds) {
  if (auto* s = settings()) s->delay = seconds;
  return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* s = settings()) s->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::Loop(LoopType type, int loops) {
  if (auto* s = settings()) s->loop = type, s->loops = loops;
  return *this;
}
TweenHandle& TweenHandle::OnComplete(GameObject* target, std::string_view method, Arg arg) {
  return OnComplete(Binding{ObjectRef(target), ObjectAction::kCall, Name(method), std::move(arg)});
}
TweenHandle& TweenHandle::OnComplete(Binding binding) {
  if (auto* s = settings()) s->on_complete = std::move(binding);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> done) {
  if (settings()) tweens_->entries_[index_].done = std::move(done);
  return *this;
}
void TweenHandle::Cancel() {
  if (settings()) tweens_->Finish(index_);
}
void TweenHandle::Pause() {
  if (settings()) tweens_->entries_[index_].paused = true;
}
void TweenHandle::Resume() {
  if (settings()) tweens_->entries_[index_].paused = false;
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
