/*
 * Reads animation clips in two stages. ReadClip builds a clip from its data alone, without knowing
 * what it will animate; CheckClipOn then tests its track targets and event methods against a given
 * object, and may be run on several objects for a shared clip. Refused entries are dropped and
 * events are sorted, so SceneClip carries the original list positions alongside the clip, and
 * later problems can still point at the right entry.
 */
#include "platform/scenefile/clip_reader.h"

#include <algorithm>

#include "platform/engine/sprite_ref.h"
#include "platform/scenefile/binding_reader.h"
#include "platform/scenefile/value_reader.h"

namespace scenefile {
namespace {

using engine::Keyframe;
using engine::TrackProperty;

// A property added here also needs a case in ReadKeyValue; without one, its keys are refused with
// no report.
constexpr std::pair<const char*, TrackProperty> kProperties[] = {
    {"position", TrackProperty::kPosition}, {"rotation", TrackProperty::kRotation}, {"scale", TrackProperty::kScale},
    {"color", TrackProperty::kColor},       {"alpha", TrackProperty::kAlpha},       {"sprite", TrackProperty::kSprite},
    {"active", TrackProperty::kActive}};

// At normal speed, a frame of 1/60 s would wrap a loop of this length about 16 times.
constexpr float kMinLoopSeconds = 1e-3f;

// `out` is written before the range test, so it holds the negative time even when this returns
// false.
bool ReadTime(const Value& v, float& out, const Where& at, SceneContext& ctx) {
  if (!ReadValue(v, out, at, ctx)) return false;
  if (out >= 0) return true;
  ctx.Report(at, "a time is never below 0, got " + engine::DescribeValue(v));
  return false;
}

// Sets the one member of `k` that the property uses and leaves the others at their defaults. Alpha
// shares the colour's `a`, and both 0 and 1 are allowed.
bool ReadKeyValue(const Value& v, TrackProperty property, Keyframe& k, const Where& at, SceneContext& ctx) {
  switch (property) {
    case TrackProperty::kPosition:
      return ReadValue(v, k.vec, at, ctx);
    case TrackProperty::kRotation:
      return ReadRotation(v, k.vec, at, ctx);
    case TrackProperty::kScale:
      return ReadScale(v, k.vec, at, ctx);
    case TrackProperty::kColor:
      return ReadValue(v, k.color, at, ctx);
    case TrackProperty::kAlpha:
      if (!ReadValue(v, k.color.a, at, ctx)) return false;
      if (k.color.a >= 0 && k.color.a <= 1) return true;
      ctx.Report(at, "an alpha lies within 0..1, got " + engine::DescribeValue(v));
      return false;
    case TrackProperty::kSprite: {
      engine::SpriteRef sprite;
      if (!ReadValue(v, sprite, at, ctx)) return false;
      k.sprite = sprite.id;
      return true;
    }
    case TrackProperty::kActive:
      return ReadValue(v, k.active, at, ctx);
  }
  return false;
}

// The property has to be known before the keys, since it decides how their values are read. A bad
// key does not stop the loop, so the others are checked as well, but the track is then refused as
// a whole. Its good keys have raised `last` all the same.
bool ReadTrack(const Value& v, engine::AnimationTrack& track, float& last, const Where& at, SceneContext& ctx) {
  if (!v.is_object()) {
    ctx.Report(at, "expected {\"target\", \"property\", \"keys\"}, got " + engine::DescribeValue(v));
    return false;
  }
  const Fields f(v, {"target", "property", "keys"}, at, ctx);
  bool ok = ReadKey(f, "target", track.target, at, ctx);
  if (!f.Get("property")) {
    ctx.Report(at, "needs 'property'");
    return false;
  }
  if (!ReadChoice<TrackProperty>(f, "property", kProperties, track.property, at, ctx)) return false;
  const Value* keys = f.Get("keys");
  const Where keys_at = at.Key("keys");
  if (!keys || !keys->is_array() || keys->empty()) {
    ctx.Report(keys ? keys_at : at, "needs 'keys': [[time, value], ...] with at least one key");
    return false;
  }
  for (size_t i = 0; i < keys->size(); ++i) {
    const Value& key = (*keys)[i];
    const Where key_at = keys_at.Index(i);
    if (!key.is_array() || key.size() != 2) {
      ctx.Report(key_at, "expected [time, value], got " + engine::DescribeValue(key));
      ok = false;
      continue;
    }
    Keyframe k;
    if (!ReadTime(key[0], k.time, key_at, ctx) || !ReadKeyValue(key[1], track.property, k, key_at, ctx)) {
      ok = false;
      continue;
    }
    last = std::max(last, k.time);
    track.keys.push_back(k);
  }
  return ok;
}

bool ReadEvent(const Value& v, engine::AnimationEvent& e, float& last, const Where& at, SceneContext& ctx) {
  if (!v.is_object()) {
    ctx.Report(at, "expected {\"time\", \"method\", \"arg\"}, got " + engine::DescribeValue(v));
    return false;
  }
  const Fields f(v, {"time", "method", "arg"}, at, ctx);
  // A failure is only noted, so that time, method and argument are all looked at and their
  // problems come out together. An event without "time" keeps the default of AnimationEvent.
  bool ok = true;
  if (const Value* t = f.Get("time")) {
    const Where time_at = at.Key("time");
    ok = ReadTime(*t, e.time, time_at, ctx);
  }
  std::string method;
  if (ReadRequiredText(f, "method", method, at, ctx))
    e.method = engine::Name(method);
  else
    ok = false;
  if (const Value* arg = f.Get("arg")) {
    const Where arg_at = at.Key("arg");
    // ReadArg stands first so that it runs even when `ok` is already false; the other way round,
    // && would skip it and hide its problem.
    ok = ReadArg(*arg, e.arg, arg_at, ctx) && ok;
  }
  last = std::max(last, e.time);
  return ok;
}

// Keeps `out` and `places` in step: item j came from entry places[j] of the list. If entry 1 of
// three is refused, `places` gets 0 and 2. A missing key leaves both as they were.
template <class T, class ReadOne>
void ReadList(const Fields& clip, const char* key, std::vector<T>& out, std::vector<size_t>& places, const Where& at,
              SceneContext& ctx, ReadOne read) {
  const Value* list = clip.Get(key);
  if (!list) return;
  const Where list_at = at.Key(key);
  if (!list->is_array()) {
    ctx.Report(list_at, "expected a list, got " + engine::DescribeValue(*list));
    return;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const Where here = list_at.Index(i);
    T item;
    if (!read((*list)[i], item, here)) continue;
    out.push_back(std::move(item));
    places.push_back(i);
  }
}

}  // namespace

// The clip in the result is null only when `v` is not an object. Other problems are reported and
// the clip is still returned, so states that use it do not fail as well.
SceneClip ReadClip(const Value& v, std::string name, const Where& at, SceneContext& ctx) {
  SceneClip read;
  if (!v.is_object()) {
    ctx.Report(at, "expected a clip {\"length\", \"loop\", \"tracks\", \"events\"}, got " + engine::DescribeValue(v));
    return read;
  }
  const Fields f(v, {"length", "loop", "tracks", "events"}, at, ctx);
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = std::move(name);
  // The latest time seen so far, raised by both tracks and events through the lambdas below.
  float last = 0;
  ReadList(
      f, "tracks", clip->tracks, read.track_at, at, ctx,
      [&](const Value& t, engine::AnimationTrack& track, const Where& w) { return ReadTrack(t, track, last, w, ctx); });
  std::vector<engine::AnimationEvent> events;
  std::vector<size_t> event_at;
  ReadList(f, "events", events, event_at, at, ctx, [&](const Value& e, engine::AnimationEvent& event, const Where& w) {
    return ReadEvent(e, event, last, w, ctx);
  });
  // Without a length, a clip lasts until its last key or event.
  clip->length = clip->tracks.empty() && events.empty() ? 1.0f : last;
  if (const Value* length = f.Get("length")) {
    const Where length_at = at.Key("length");
    ReadTime(*length, clip->length, length_at, ctx);
  }
  ReadKey(f, "loop", clip->loop, at, ctx);
  // A loop this short would wrap hundreds of times a frame: nothing a child could see.
  if (clip->loop && clip->length > 0 && clip->length < kMinLoopSeconds) {
    const Where length_at = at.Key("length");
    // When the length was worked out from the keys and events, there is no "length" to point at,
    // so the clip itself is named.
    ctx.Report(f.Has("length") ? length_at : at, "a looping clip lasts at least " + NumberText(kMinLoopSeconds) +
                                                     " s, got " + NumberText(clip->length));
  }
  const Where events_at = at.Key("events");
  // Sorts positions instead of the events, so that `event_at` can follow the same order. Times
  // 0.5, 0.2, 0.5 give the order 1, 0, 2: the stable sort keeps events of equal time as they were
  // listed.
  std::vector<size_t> order(events.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return events[a].time < events[b].time; });
  for (size_t i : order) {
    // Can only happen with a written length, as a derived one reaches the last event. An event
    // exactly at the end is accepted, and a late one is kept after its report.
    if (events[i].time > clip->length) {
      const Where event_at_file = events_at.Index(event_at[i]);
      ctx.Report(event_at_file, "its time is past the clip's length, so it would never happen");
    }
    clip->events.push_back(std::move(events[i]));
    read.event_at.push_back(event_at[i]);
  }
  clip->Sort();  // the keys of each track; the events are in order already
  read.clip = std::move(clip);
  return read;
}

ClipSet ReadClips(const Value& v, const Where& at, SceneContext& ctx) {
  ClipSet clips;
  if (!v.is_object()) {
    ctx.Report(at, "expected {\"id\": clip, ...}, got " + engine::DescribeValue(v));
    return clips;
  }
  for (auto it = v.begin(); it != v.end(); ++it) {
    const Where here = at.Key(it.key());
    SceneClip clip = ReadClip(it.value(), it.key(), here, ctx);
    // A value that is not an object leaves no entry, so a state naming that id will not find it
    // here.
    if (clip.clip) clips.emplace(it.key(), std::move(clip));
  }
  return clips;
}

// Needs a clip that is not null, which the callers see to, and an object whose children and
// behaviours are already made.
void CheckClipOn(SceneClip& read, GameObject& animated, const Where& at, SceneContext& ctx) {
  engine::AnimationClip& clip = *read.clip;
  const Where tracks_at = at.Key("tracks");
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const engine::AnimationTrack& track = clip.tracks[i];
    // Goes from the clip's own track number back to the one in the data. This holds only while the
    // tracks stay in the order they were read.
    const Where here = tracks_at.Index(read.track_at[i]);
    if (track.target.empty()) {
      // An empty target means the animated object itself, which is fine for the other properties.
      if (track.property == TrackProperty::kActive)
        ctx.Report(here, "an active track cannot hide the animated object itself; give it a 'target' child");
      continue;
    }
    if (animated.FindChild(track.target)) continue;
    const Where target_at = here.Key("target");
    ctx.Report(target_at, "'" + animated.Path() + "' has no child '" + track.target + "'");
  }
  const Where events_at = at.Key("events");
  for (size_t i = 0; i < clip.events.size(); ++i) {
    engine::AnimationEvent& e = clip.events[i];
    const Where here = events_at.Index(read.event_at[i]);
    const Where method_at = here.Key("method");
    const Where arg_at = here.Key("arg");
    // `e.arg` is passed for changing: a path meant for a method that takes an object is replaced
    // in the clip by the object found. The result can be ignored because CheckCall reports its own
    // problems.
    CheckCall(animated, e.method, e.arg, method_at, arg_at, ctx);
  }
}

}  // namespace scenefile
