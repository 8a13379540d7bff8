/*
 * Turns a scene's list of tweens into definitions on the object's SceneTweens. ReadTweens walks
 * the list, has ReadTween fill one definition at a time, and adds those with an id not yet used on
 * the object. ReadTween reads the kind first, because it decides which target keys are allowed and
 * what shape they take, then the timing, looping and completion binding common to all kinds. Most
 * problems are reported without stopping, so one pass can show several mistakes in the same tween.
 */
#include "platform/scenefile/tween_reader.h"

#include <algorithm>
#include <vector>

#include "platform/engine/easing.h"
#include "platform/engine/tween.h"
#include "platform/scenefile/binding_reader.h"
#include "platform/scenefile/value_reader.h"

namespace scenefile {
namespace {

using engine::TweenKind;
using engine::Vec3;

constexpr float kMaxSeconds = 3600;      // an hour: longer is a typo
constexpr float kMinLoopSeconds = 1e-3f;
constexpr float kMinSpeed = 1e-3f;       // units (or degrees) per second
constexpr float kMaxSpeed = 1e5f;

// Reads "to" or "from" in the shape its kind moves: an angle may be one number (about z), a
// scale one number (even), a shake one number (its amplitude in degrees).
bool ReadTarget(const Value& v, TweenKind kind, Vec3& out, const Where& at, SceneContext& ctx) {
  switch (kind) {
    case TweenKind::kScale:
      return ReadScale(v, out, at, ctx);
    case TweenKind::kRotate:
    case TweenKind::kRotateLocal:
    case TweenKind::kRotateZ:
    case TweenKind::kRotateBy:
      return ReadRotation(v, out, at, ctx);
    case TweenKind::kShake: {
      float amplitude = 0;
      if (!ReadValue(v, amplitude, at, ctx)) return false;
      // The amplitude travels in x, so a shake of 5 becomes {5, 0, 0}.
      out = {amplitude, 0, 0};
      return true;
    }
    default:
      return ReadValue(v, out, at, ctx);
  }
}

bool Paints(const GameObject& o) { return o.sprite() || o.Get<engine::ScreenImage>() || o.Get<engine::Text>(); }

void ReadTween(const Value& v, GameObject& o, const Where& at, SceneContext& ctx,
               engine::SceneTweens::Definition& def) {
  const Fields f(v,
                 {"id", "kind", "to", "from", "color", "from_color", "time", "speed", "delay", "ease", "loop", "loops",
                  "autoplay", "on_complete"},
                 at, ctx);
  // A missing id doesn't stop the reading, so the other keys are still checked; the empty id makes
  // ReadTweens drop the tween afterwards.
  std::string id;
  if (ReadRequiredText(f, "id", id, at, ctx)) def.id = engine::Name(id);
  engine::TweenSettings& tween = def.settings;
  // Nothing below can be judged without a kind, so a missing or unreadable one ends the reading
  // here.
  if (!f.Get("kind")) {
    ctx.Report(at, "needs 'kind'");
    return;
  }
  if (!ReadKey(f, "kind", tween.kind, at, ctx)) return;

  const bool color = tween.kind == TweenKind::kColor;
  // Color tweens have their own target keys and a wait has none; every other kind needs "to" and
  // may have "from".
  const bool moves = !color && tween.kind != TweenKind::kWait;
  if (moves) {
    const Value* to = f.Get("to");
    const Where to_at = at.Key("to");
    if (!to)
      ctx.Report(at, "needs 'to'");
    else
      ReadTarget(*to, tween.kind, tween.to, to_at, ctx);
    if (const Value* from = f.Get("from")) {
      const Where from_at = at.Key("from");
      // A start value counts only if it was read without a problem.
      def.has_from = ReadTarget(*from, tween.kind, def.from, from_at, ctx);
    }
  } else if (f.Get("to") || f.Get("from")) {
    ctx.Report(at, color ? "a color tween takes 'color' and 'from_color', not 'to' and 'from'"
                         : "a wait tween moves nothing: it takes no 'to' or 'from'");
  }
  if (color) {
    if (!f.Get("color")) ctx.Report(at, "a color tween needs 'color'");
    ReadKey(f, "color", tween.to_color, at, ctx);
    if (f.Get("from_color")) def.has_from = ReadKey(f, "from_color", def.from_color, at, ctx);
    // The object must already have its sprite, screen image or text when its tweens are read, or
    // this reports a problem.
    if (!Paints(o)) ctx.Report(at, "a color tween needs a sprite, screen image or text on its object");
  } else if (f.Get("color") || f.Get("from_color")) {
    ctx.Report(at, "only a color tween takes 'color' and 'from_color'");
  }

  if (f.Get("time") && f.Get("speed")) ctx.Report(at, "give 'time' or 'speed', not both");
  ReadKeyWithin(f, "time", tween.time, 0, kMaxSeconds, at, ctx);
  // `time` holds the speed when `speed_based` is set: "speed": 90 on a rotation stores 90 degrees
  // per second there, not 90 seconds. The lower limit keeps the speed above zero.
  if (f.Get("speed") && ReadKeyWithin(f, "speed", tween.time, kMinSpeed, kMaxSpeed, at, ctx)) tween.speed_based = true;
  ReadKeyWithin(f, "delay", tween.delay, 0, kMaxSeconds, at, ctx);
  ReadKey(f, "ease", tween.ease, at, ctx);
  ReadKey(f, "loop", tween.loop, at, ctx);
  // -1 passes as endless, while -2 is refused.
  if (ReadKey(f, "loops", tween.loops, at, ctx) && tween.loops < -1) {
    const Where loops_at = at.Key("loops");
    ctx.Report(loops_at, "a count of passes, or -1 for no end; got " + std::to_string(tween.loops));
  }
  // A loop this short would wrap hundreds of times a frame: nothing a child could see.
  if (tween.loop != engine::LoopType::kNone && !tween.speed_based && tween.time > 0 && tween.time < kMinLoopSeconds) {
    const Where time_at = at.Key("time");
    ctx.Report(time_at, "a looping tween takes at least " + NumberText(kMinLoopSeconds) + " s a pass, got " +
                            NumberText(tween.time));
  }
  ReadKey(f, "autoplay", def.autoplay, at, ctx);
  if (const Value* done = f.Get("on_complete")) {
    const Where done_at = at.Key("on_complete");
    ReadBinding(*done, o, done_at, ctx, tween.on_complete);
  }
}

}  // namespace

void ReadTweens(const Value& list, GameObject& object, const Where& at, SceneContext& ctx) {
  if (!list.is_array()) {
    ctx.Report(at, "expected a list of tweens, got " + engine::DescribeValue(list));
    return;
  }
  // Made afresh for each call, so two objects may use the same tween id.
  std::vector<engine::Name> ids;
  for (size_t i = 0; i < list.size(); ++i) {
    const Where here = at.Index(i);
    if (!list[i].is_object()) {
      ctx.Report(here, "expected {\"id\", \"kind\", ...}, got " + engine::DescribeValue(list[i]));
      continue;
    }
    engine::SceneTweens::Definition def;
    ReadTween(list[i], object, here, ctx, def);
    // ReadTween has already reported the missing id, so the tween is dropped without a second
    // message.
    if (def.id.empty()) continue;
    if (std::find(ids.begin(), ids.end(), def.id) != ids.end()) {
      const Where id_at = here.Key("id");
      ctx.Report(id_at, "tween id '" + def.id.str() + "' is used twice on this object");
      continue;
    }
    ids.push_back(def.id);
    // Reached even when other keys of the tween were reported: the recorded problems, not a
    // missing tween, show that the scene is faulty. A list with no usable tween never gets here,
    // so it adds no SceneTweens.
    object.AddSceneTweens().Add(std::move(def));
  }
}

}  // namespace scenefile
