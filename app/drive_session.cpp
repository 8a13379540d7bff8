/*
 * Answers the JSON commands with which a script plays and inspects the game. HandleLine parses one
 * line and writes one line back; Handle looks the command up in the table filled by the
 * constructor, runs it and merges its fields into the answer. Handlers report trouble by throwing
 * DriveError, which Handle turns into a failed answer, so a bad command does not end the session.
 * Loading, stepping, waiting and touching move the game through Frames, so what a later command
 * reads is the state those frames left behind.
 */
#include "app/drive_session.h"

#include "app/drive_paths.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "frame/cue_names.h"
#include "platform/ads/sim_config_json.h"
#include "platform/content/asset_catalog.h"
#include "platform/engine/animation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/class_info.h"
#include "platform/engine/json_depth.h"
#include "platform/engine/log.h"
#include "platform/engine/shared_values.h"

namespace app {
namespace {

using Json = nlohmann::json;

// The limit shared by Step and Wait: at 60 frames a second it comes to 600 seconds.
constexpr int kMaxFrames = 36000;

// What a command got wrong; becomes an {"ok": false} answer.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Json Vec(engine::Vec3 v) { return Json::array({v.x, v.y, v.z}); }

// For fields a command cannot do without; the error names the missing key, so the script's author
// sees what to add.
const Json& Field(const Json& c, const char* key) {
  auto it = c.find(key);
  if (it == c.end()) throw DriveError(std::string("missing field '") + key + "'");
  return *it;
}

std::string Text(const Json& c, const char* key) {
  const Json& v = Field(c, key);
  if (!v.is_string()) throw DriveError(std::string("'") + key + "' must be a text");
  return v.get<std::string>();
}

// The fallback stands in for an absent field only. A field that is there but is null, a text or
// not finite is an error, so a mistyped value does not quietly become the default.
double Number(const Json& c, const char* key, double fallback) {
  auto it = c.find(key);
  if (it == c.end()) return fallback;
  if (!it->is_number() || !std::isfinite(it->get<double>())) throw DriveError(std::string("'") + key + "' must be a number");
  return it->get<double>();
}

// Resolves paths and content ids the way scene data would, for `set`.
class DriveFieldContext : public engine::FieldContext {
 public:
  explicit DriveFieldContext(GameRuntime& r) : r_(r) {}
  // Uses the world's own path lookup, not FindUnique, so the [k] numbering of script paths is not
  // applied to object values given to Set.
  engine::GameObject* ResolveObject(std::string_view path) override { return r_.world().Find(path); }
  bool KnowsSprite(engine::Name id) const override { return r_.catalog().HasSprite(id); }
  bool KnowsSound(engine::Name id) const override { return r_.catalog().HasSound(id); }

 private:
  GameRuntime& r_;
};

// A number the way scene data would take it, refused when it does not fit.
float FloatOf(const Json& v, const char* what) {
  // The reader returns its complaint as a text, and an empty text means success; here it becomes a
  // DriveError that starts with the name of the value.
  float f = 0;
  if (const std::string error = engine::ReadSceneFloat(v, f); !error.empty()) throw DriveError(std::string(what) + ": " + error);
  return f;
}

// The JSON type picks the kind of argument: 3 becomes an int, 3.0 a float, a text stays text and
// null is the empty argument. True, false, lists and objects are refused. Call may later swap a
// text for an object.
engine::Arg ArgOf(const Json& v, engine::World& world) {
  if (v.is_null()) return {};
  if (v.is_number_integer()) {
    int n = 0;
    if (const std::string error = engine::ReadSceneInt(v, n); !error.empty()) throw DriveError("'arg': " + error);
    return n;
  }
  if (v.is_number()) return FloatOf(v, "'arg'");
  if (v.is_string()) {
    // A text names an object when one is at that path; methods taking text get the text.
    return v.get<std::string>();
  }
  (void)world;
  throw DriveError("'arg' must be a number or a text");
}

// ---- Web downloads answered by the script (cross-promotion): {"answers": {url: answer}} where an
// answer is {"text": ...}, {"asset": a file under the assets folder} or {"fail": why}. ----
engine::DownloadResult DownloadAnswer(const std::string& url, const Json& a) {
  // The first key found decides, in the order fail, text, asset; an answer with none of them ends
  // in the missing field error for 'asset'.
  if (!a.is_object()) throw DriveError("the answer for '" + url + "' is {\"text\"}, {\"asset\"} or {\"fail\"}");
  if (a.contains("fail")) return {false, Text(a, "fail"), {}, {}};
  if (a.contains("text")) return {true, {}, Text(a, "text"), {}};
  const std::string name = Text(a, "asset");
  const std::filesystem::path relative(name);
  // Compares whole path parts, so a name such as "a..b.png" passes while "x/../y.png" is refused,
  // even though that one would stay inside the folder.
  for (const auto& part : relative)
    if (part == "..") throw DriveError("'asset' stays inside the assets folder: '" + name + "'");
  if (relative.is_absolute()) throw DriveError("'asset' is a path inside the assets folder: '" + name + "'");
  // The assets folder is taken to be the parent of the sprites folder, and the given name is
  // joined to that.
  const std::filesystem::path file = std::filesystem::path(content::DefaultPaths().sprites).parent_path() / relative;
  std::error_code ec;
  // The error code form reports a missing file through ec instead of throwing, so one check covers
  // both an unreadable size and one above 8388608 bytes.
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > 8u * 1024 * 1024) throw DriveError("cannot read the asset '" + file.string() + "' (missing or over 8 MB)");
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return {true, {}, {}, std::move(bytes)};
}

Json SetDownloadAnswers(GameRuntime& runtime, const Json& c) {
  const Json& answers = Field(c, "answers");
  if (!answers.is_object()) throw DriveError("'answers' maps addresses to answers");
  // Answers are set one by one, so when an entry is refused, those handled before it remain in
  // place.
  for (const auto& [url, a] : answers.items()) runtime.device().SetAnswer(url, DownloadAnswer(url, a));
  return Json::object();
}

// The first component present gives the bounds, in the order sprite, screen image, button,
// collider; an object with none of these has no bounds.
std::optional<engine::Rect> BoundsOf(const engine::GameObject& o) {
  if (auto* s = o.sprite()) return s->WorldBounds();
  if (auto* i = o.Get<engine::ScreenImage>()) return i->WorldBounds();
  if (auto* b = o.Get<engine::ScreenButton>()) return b->WorldBounds();
  if (auto* c = o.collider()) return c->WorldBounds();
  return std::nullopt;
}

}  // namespace

DriveSession::DriveSession(GameRuntime& runtime, Screenshotter screenshot)
    : runtime_(runtime), screenshot_(std::move(screenshot)) {
  // Wraps a member function as a table entry. The entries hold this, so the session must stay at
  // the address where it was constructed for as long as they are used.
  auto bind = [this](auto method) { return [this, method](const Json& c) { return (this->*method)(c); }; };
  // Maps each command name to its handler. A handler returns an object whose fields Handle copies
  // into the answer; one with nothing to tell returns an empty object.
  handlers_ = {
      {"load", bind(&DriveSession::Load)},
      {"scene", [this](const Json&) { return Json{{"name", runtime_.world().scene_name()}}; }},
      {"step", bind(&DriveSession::Step)},
      {"wait", bind(&DriveSession::Wait)},
      {"tap", bind(&DriveSession::Tap)},
      {"press", [this](const Json& c) { return Pointer(c, engine::PointerPhase::kPress); }},
      {"move", [this](const Json& c) { return Pointer(c, engine::PointerPhase::kMove); }},
      {"release", [this](const Json& c) { return Pointer(c, engine::PointerPhase::kRelease); }},
      {"drag", bind(&DriveSession::Drag)},
      {"query", bind(&DriveSession::Query)},
      {"find", bind(&DriveSession::Find)},
      {"get", bind(&DriveSession::Get)},
      {"set", bind(&DriveSession::Set)},
      {"call", bind(&DriveSession::Call)},
      {"show", [this](const Json& c) { return ShowHide(c, true); }},
      {"hide", [this](const Json& c) { return ShowHide(c, false); }},
      {"shared", bind(&DriveSession::Shared)},
      {"set_shared", bind(&DriveSession::SetShared)},
      {"prefs", bind(&DriveSession::Prefs)},
      {"set_pref", bind(&DriveSession::SetPref)},
      {"sounds", bind(&DriveSession::Sounds)},
      {"events", bind(&DriveSession::Events)},
      {"log", bind(&DriveSession::LogLines)},
      {"device", bind(&DriveSession::DeviceRequests)},
      {"ads", bind(&DriveSession::AdRecords)},
      {"ads_config", bind(&DriveSession::AdsConfig)},
      {"screenshot", bind(&DriveSession::Screenshot)},
      {"quit", [this](const Json&) { quit_ = true; return Json::object(); }},
      // Cross-promotion: what the web answers, per address; nothing else reaches the network.
      {"downloads", [this](const Json& c) { return SetDownloadAnswers(runtime_, c); }},
      // Supermarket additions: a script that checks drawn values restarts the random source.
      {"seed", [this](const Json& c) {
         // A missing value reseeds with 0. The upper limit is the largest 32-bit unsigned number,
         // which a double holds exactly, so the cast below loses nothing; 1.5 fails the comparison
         // with its floor.
         const double n = Number(c, "value", 0);
         if (n < 0 || n > 4294967295.0 || n != std::floor(n)) throw DriveError("'value' must be a whole number from 0");
         runtime_.world().random().Reseed(static_cast<uint32_t>(n));
         return Json::object();
       }},
  };
}

std::string DriveSession::HandleLine(const std::string& line) {
  Json answer;
  // Nesting is measured on the raw text, before a document is built from it.
  if (const std::string deep = engine::JsonDepthProblem(line); !deep.empty())
    return Json{{"ok", false}, {"error", "the command is " + deep}}.dump(-1, ' ', false, Json::error_handler_t::replace);
  // A line that does not parse gives a discarded value instead of an exception, and comments
  // inside the JSON are accepted.
  Json command = Json::parse(line, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (command.is_discarded()) answer = {{"ok", false}, {"error", "not a JSON object: " + line.substr(0, 80)}};
  else answer = Handle(command);
  // Written without indentation, so that one answer is one line, as RunDrive's protocol needs.
  // Invalid UTF-8 is replaced instead of throwing, which matters when the 80-byte cut above splits
  // a character.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Expected mistakes and exceptions from the libraries both come back as answers with ok false, so
// callers need no try block of their own for them.
Json DriveSession::Handle(const Json& command) {
  try {
    if (!command.is_object()) throw DriveError("a command is a JSON object");
    const std::string name = Text(command, "cmd");
    auto it = handlers_.find(name);
    if (it == handlers_.end()) throw DriveError("unknown command '" + name + "'");
    Json answer = it->second(command);
    Json out = {{"ok", true}};
    // Copied after ok is set, so a handler that returned a field named ok would overwrite it.
    for (auto& [k, v] : answer.items()) out[k] = v;
    return out;
  } catch (const DriveError& e) {
    return {{"ok", false}, {"error", e.what()}};
  } catch (const std::exception& e) {
    // Catches what the handlers did not check themselves, such as the JSON library's type error
    // when Drag gets a number for 'release'.
    return {{"ok", false}, {"error", std::string("bad command: ") + e.what()}};
  }
}

void DriveSession::Frames(int64_t n) { runtime_.FixedFrames(n); }

// Looks up by numbered path, so a path taken from Find or Query can be passed back as it is. The
// result is never null, since a failed lookup throws.
engine::GameObject& DriveSession::ObjectNamed(const Json& c, const char* key) {
  const std::string path = Text(c, key);
  engine::GameObject* o = FindUnique(runtime_.world(), path);
  if (!o) throw DriveError("no object at '" + path + "'");
  return *o;
}

// A text gives the object's position at this moment, depth included; a list gives x and y with z
// at 0, and elements after the second are ignored.
engine::Vec3 DriveSession::PointOf(const Json& v) {
  if (v.is_string()) {
    engine::GameObject* o = FindUnique(runtime_.world(), v.get<std::string>());
    if (!o) throw DriveError("no object at '" + v.get<std::string>() + "'");
    return o->position();
  }
  if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number())
    return {FloatOf(v[0], "a point"), FloatOf(v[1], "a point"), 0};
  throw DriveError("a point is [x, y] or an object path");
}

Json DriveSession::Load(const Json& c) {
  const std::string scene = Text(c, "scene");
  if (const std::string error = runtime_.Load(scene); !error.empty()) throw DriveError(error);
  // One frame runs before the answer, so the script's next command meets a scene that has already
  // been through a frame.
  Frames(1);
  return {{"name", runtime_.world().scene_name()}};
}

Json DriveSession::Step(const Json& c) {
  // Without the field one frame runs; 0 is allowed and just reports the current frame number.
  const double frames = Number(c, "frames", 1);
  // Ten minutes of play at most, so that every command answers while a script still waits.
  if (frames < 0 || frames > kMaxFrames || frames != std::floor(frames))
    throw DriveError("'frames' must be a whole number from 0 to " + std::to_string(kMaxFrames));
  Frames(static_cast<int64_t>(frames));
  return {{"frame", runtime_.world().frame()}};
}

Json DriveSession::Wait(const Json& c) {
  const double seconds = Number(c, "seconds", 0);
  if (seconds < 0 || seconds > kMaxFrames * GameRuntime::kFixedStep)
    throw DriveError("'seconds' must be from 0 to " + std::to_string(kMaxFrames / 60));
  // Part of a frame counts as a whole one. With steps of a sixtieth of a second, 0.51 seconds is
  // 30.6 steps and runs 31 frames; the small subtraction keeps a quotient of 30.0000001 at 30.
  Frames(static_cast<int64_t>(std::ceil(seconds / GameRuntime::kFixedStep - 1e-6)));
  return {{"time", runtime_.world().time()}};
}

// A finger can only touch the screen: a script that reaches for something off screen (a button
// left behind by the camera, a drop point past the edge) is told so instead of being obeyed.
engine::Vec2 DriveSession::TouchAt(engine::Vec3 world) {
  const engine::World& w = runtime_.world();
  const engine::Vec2 at = w.WorldToScreen(world), size = w.viewport();
  // Written as a negated inside test so that a coordinate that is not a number is refused too,
  // since its comparisons are false. Points exactly on the edge count as on screen.
  if (!(at.x >= 0 && at.y >= 0 && at.x <= size.x && at.y <= size.y)) {
    char where[96];
    std::snprintf(where, sizeof where, "(%.1f, %.1f) is off screen at pixel (%.0f, %.0f) of %.0fx%.0f", world.x,
                  world.y, at.x, at.y, size.x, size.y);
    throw DriveError(std::string("cannot touch ") + where);
  }
  return at;
}

Json DriveSession::Tap(const Json& c) {
  // An 'object' takes precedence over 'at'. The position is read once, so the release goes to the
  // same world point even if the object moves during the press.
  const engine::Vec3 at = c.contains("object") ? ObjectNamed(c, "object").position() : PointOf(Field(c, "at"));
  engine::World& w = runtime_.world();
  w.input().Queue(engine::PointerPhase::kPress, TouchAt(at));
  // A frame of its own for the press lets the game respond to it before the release is queued.
  Frames(1);
  // Converted to the screen again, because the camera may have moved during the press frame.
  w.input().Queue(engine::PointerPhase::kRelease, TouchAt(at));
  Frames(1);
  return Json::object();
}

Json DriveSession::Pointer(const Json& c, engine::PointerPhase phase) {
  // Only a press accepts 'object'. Moves and releases need 'at', which may itself be an object
  // path.
  const engine::Vec3 at = (phase == engine::PointerPhase::kPress && c.contains("object"))
                              ? ObjectNamed(c, "object").position()
                              : PointOf(Field(c, "at"));
  engine::World& w = runtime_.world();
  w.input().Queue(phase, TouchAt(at));
  Frames(1);
  return Json::object();
}

Json DriveSession::Drag(const Json& c) {
  engine::GameObject& o = ObjectNamed(c, "object");
  // Both ends are read before the press, so the drag follows a fixed line even if the object or
  // its target moves meanwhile.
  const engine::Vec3 from = o.position();
  const engine::Vec3 to = PointOf(Field(c, "to"));
  // A fraction is cut off when converted below, so 2.7 steps make 2 moves.
  const double steps = Number(c, "steps", 10);
  if (steps < 1 || steps > 10000) throw DriveError("'steps' must be from 1 to 10000");
  // With release set to false the pointer stays down after the last move, and later move and
  // release commands can carry on from there.
  const bool release = c.value("release", true);
  TouchAt(to);  // refused before the press, so a refused drag leaves nothing held
  engine::World& w = runtime_.world();
  w.input().Queue(engine::PointerPhase::kPress, TouchAt(from));
  Frames(1);
  const int n = static_cast<int>(steps);
  for (int i = 1; i <= n; ++i) {
    // Spaced evenly along the line, one per frame: with 10 steps the third move is at 0.3 of the
    // way and the last has a factor of 1, the target itself.
    w.input().Queue(engine::PointerPhase::kMove, TouchAt(engine::Lerp(from, to, static_cast<float>(i) / n)));
    Frames(1);
  }
  if (release) {
    w.input().Queue(engine::PointerPhase::kRelease, TouchAt(to));
    Frames(1);
  }
  return Json::object();
}

Json DriveSession::Query(const Json& c) {
  const std::string path = Text(c, "object");
  engine::GameObject* o = FindUnique(runtime_.world(), path);
  // An absent object is a normal answer here, not an error, so a script can check that something
  // has gone.
  if (!o) return {{"exists", false}};
  Json q = {{"exists", true},
            {"path", UniquePath(*o)},
            {"tag", o->tag().str()},
            {"active", o->active_self()},
            {"live", o->live()},
            {"position", Vec(o->position())},
            {"local_position", Vec(o->local_position())},
            {"rotation", Vec(o->rotation())},
            {"scale", Vec(o->local_scale())}};
  // A sprite takes precedence over a screen image for these shared keys. An object with neither
  // has no 'sprite' key, while a component with an empty picture name reports null.
  if (auto* s = o->sprite()) {
    q["sprite"] = s->sprite.empty() ? Json(nullptr) : Json(s->sprite.str());
    q["color"] = {s->color.r, s->color.g, s->color.b, s->color.a};
    q["sorting_order"] = s->sorting_order;
    q["sprite_enabled"] = s->enabled;  // a picture can be switched off while its object stays
  } else if (auto* i = o->Get<engine::ScreenImage>()) {
    q["sprite"] = i->sprite.empty() ? Json(nullptr) : Json(i->sprite.str());
    q["color"] = {i->color.r, i->color.g, i->color.b, i->color.a};
    q["sorting_order"] = i->sorting_order;
  }
  // Given as left, bottom, right, top in world units, and left out when the object has nothing
  // with bounds.
  if (auto b = BoundsOf(*o)) q["bounds"] = {b->min.x, b->min.y, b->max.x, b->max.y};
  // Null means there is no collider, which keeps that case apart from false for one that is
  // switched off.
  if (auto* col = o->collider()) q["collider_enabled"] = col->enabled;
  else q["collider_enabled"] = nullptr;
  q["touch_blocked"] = o->touch_blocked();
  if (auto* t = o->Get<engine::Text>()) q["text"] = t->text;
  if (auto* i = o->Get<engine::ScreenImage>()) q["fill"] = i->fill();
  // A raw image (a cross-promotion tile): what it shows and whether that is a handed-over picture.
  if (auto* r = o->Get<engine::RawImage>())
    q["raw_image"] = {{"enabled", r->enabled}, {"picture", r->picture.str()}, {"bytes", r->texture ? r->texture->size() : 0}};
  if (auto* b = o->Get<engine::ScreenButton>()) q["interactable"] = b->interactable;
  if (auto* a = o->animator()) q["animator"] = {{"enabled", a->enabled()}, {"state", a->state().str()}};
  Json behaviours = Json::array();
  // A behaviour marked as removed can still be in the list, so it is skipped here.
  for (const auto& b : o->behaviours())
    if (!b->removed()) behaviours.push_back(b->class_info().name());
  q["behaviours"] = behaviours;
  Json children = Json::array();
  // Bare names without numbers: two children named Milk appear as Milk twice, and their order here
  // gives the [k] to address them by.
  for (const engine::GameObject* child : o->children()) children.push_back(child->name());
  q["children"] = children;
  return q;
}

Json DriveSession::Find(const Json& c) {
  Json paths = Json::array();
  // When both are given, 'name' wins and 'behaviour' is not looked at. No match gives an empty
  // list and not an error.
  if (c.contains("name")) {
    const std::string name = Text(c, "name");
    for (engine::GameObject* o : runtime_.world().FindAllNamed(name)) paths.push_back(UniquePath(*o));
  } else {
    const std::string cls_name = Text(c, "behaviour");
    const engine::ClassInfo* cls = engine::ClassRegistry::Get().Find(cls_name);
    // An unknown class is an error, so a misspelt name is not mistaken for a class that no object
    // has.
    if (!cls) throw DriveError("no behaviour class '" + cls_name + "'");
    runtime_.world().ForEachObject([&](engine::GameObject& o) {
      if (o.FindBehaviour(*cls)) paths.push_back(UniquePath(o));
    });
  }
  return {{"paths", paths}};
}

namespace {
// Tells an unknown class apart from a known one that this object lacks, as the two call for
// different corrections in the script.
engine::Behaviour& BehaviourOf(engine::GameObject& o, const std::string& cls_name) {
  const engine::ClassInfo* cls = engine::ClassRegistry::Get().Find(cls_name);
  if (!cls) throw DriveError("no behaviour class '" + cls_name + "'");
  engine::Behaviour* b = o.FindBehaviour(*cls);
  if (!b) throw DriveError("'" + o.Path() + "' has no " + cls_name);
  return *b;
}
const engine::FieldInfo& FieldOf(engine::Behaviour& b, const std::string& field) {
  const engine::FieldInfo* f = b.class_info().FindField(field);
  if (!f) throw DriveError(b.class_info().name() + " has no field '" + field + "'");
  return *f;
}
}  // namespace

Json DriveSession::Get(const Json& c) {
  engine::Behaviour& b = BehaviourOf(ObjectNamed(c, "object"), Text(c, "behaviour"));
  const engine::FieldInfo& f = FieldOf(b, Text(c, "field"));
  Json value;
  // The field's own description writes the value as JSON, so no type needs to be known here.
  f.write(&b, value);
  return {{"value", value}};
}

Json DriveSession::Set(const Json& c) {
  engine::Behaviour& b = BehaviourOf(ObjectNamed(c, "object"), Text(c, "behaviour"));
  const engine::FieldInfo& f = FieldOf(b, Text(c, "field"));
  DriveFieldContext ctx(runtime_);
  // The field's reader checks the value and returns its complaint as a text; the field name is put
  // in front so the answer says which one refused it.
  if (const std::string error = f.read(&b, Field(c, "value"), ctx); !error.empty())
    throw DriveError(f.name + ": " + error);
  return Json::object();
}

Json DriveSession::Call(const Json& c) {
  engine::GameObject& o = ObjectNamed(c, "object");
  const std::string method = Text(c, "method");
  // Leaving 'arg' out has the same effect as giving null: the method is called with an empty
  // argument.
  engine::Arg arg = c.contains("arg") ? ArgOf(c["arg"], runtime_.world()) : engine::Arg{};
  // A text argument names an object for methods that take one.
  if (auto* text = std::get_if<std::string>(&arg)) {
    // The first behaviour whose method of this name takes an object decides. The text is then
    // resolved once, and the resulting reference goes to the whole call, so other receivers on the
    // object get it as well. If none takes an object, the text stays a text.
    for (const auto& b : o.behaviours()) {
      const engine::MethodInfo* m = b->class_info().FindMethod(engine::Name(method));
      if (m && m->arg == engine::ArgKind::kObject) {
        engine::GameObject* target = FindUnique(runtime_.world(), *text);
        if (!target) throw DriveError("no object at '" + *text + "'");
        arg = engine::ObjectRef(target);
        break;
      }
    }
  }
  const int received = o.Call(engine::Name(method), arg);
  // Nobody taking the call is an error, so that a misspelt method or a wrong kind of argument does
  // not pass for success.
  if (received == 0) throw DriveError("no behaviour of '" + o.Path() + "' takes '" + method + "' with that argument");
  return {{"received", received}};
}

Json DriveSession::ShowHide(const Json& c, bool show) {
  ObjectNamed(c, "object").SetActive(show);
  return Json::object();
}

Json DriveSession::Shared(const Json&) { return {{"values", engine::SharedValues::Get().Snapshot()}}; }

Json DriveSession::SetShared(const Json& c) {
  const std::string holder = Text(c, "holder"), name = Text(c, "name");
  const auto& holders = engine::SharedValues::Get().holders();
  auto h = holders.find(holder);
  // Unknown holders and unknown names are refused; this command changes values that exist and adds
  // none.
  if (h == holders.end()) throw DriveError("no shared values of '" + holder + "'");
  for (const engine::SharedValues::Entry& e : h->second)
    if (e.name == name) {
      // The entry's setter reports false when the JSON value is not of the type it holds.
      if (!e.set(Field(c, "value"))) throw DriveError(holder + "." + name + " takes a value of its own type");
      return Json::object();
    }
  throw DriveError(holder + " has no shared value '" + name + "'");
}

Json DriveSession::Prefs(const Json&) {
  Json values = Json::object();
  for (const auto& [k, v] : runtime_.world().prefs().All()) values[k] = v;
  return {{"prefs", values}};
}

Json DriveSession::SetPref(const Json& c) {
  const std::string key = Text(c, "key");
  const Json& v = Field(c, "value");
  // A number written as 3.0 is refused here, because the JSON library stores it as floating point.
  if (!v.is_number_integer()) throw DriveError("'value' must be a whole number");
  // Unsigned first: 2^64 - 1 read as a signed number would be -1.
  const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                           : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
  // Both signs are checked against the 32-bit range, so 2147483648 is refused, and the narrowing
  // cast below keeps the value.
  if (!fits) throw DriveError("'value' is out of range");
  if (!runtime_.world().prefs().SetInt(key, static_cast<int>(v.get<int64_t>())))
    throw DriveError("the prefs file could not be written");
  return Json::object();
}

Json DriveSession::Sounds(const Json&) {
  Json sounds = Json::array();
  for (const engine::SoundPlay& play : runtime_.world().DrainSoundPlays()) {
    Json s = Json::object();
    // This assignment replaces the whole object, so it must come before the other keys are filled
    // in. A source without a cue name simply has no bank and index.
    if (auto cue = game::NameCue(play.source)) s = {{"bank", cue->bank}, {"index", cue->index}};
    // The source may have gone between playing the sound and this command; its object is then
    // reported as null while the clip is still named.
    engine::GameObject* o = runtime_.world().Resolve(play.source);
    s["object"] = o ? Json(UniquePath(*o)) : Json(nullptr);
    s["clip"] = play.clip.str();
    sounds.push_back(s);
  }
  return {{"sounds", sounds}};
}

Json DriveSession::Events(const Json&) { return {{"events", runtime_.recorded_events().Drain()}}; }

Json DriveSession::LogLines(const Json&) { return {{"lines", engine::Log::Drain()}}; }

Json DriveSession::DeviceRequests(const Json&) {
  Json out = Json::array();
  for (const auto& r : runtime_.device().Drain()) out.push_back({{"kind", r.kind}, {"detail", r.detail}});
  return {{"device", out}};
}

Json DriveSession::AdRecords(const Json&) { return {{"ads", ads::ToJson(runtime_.ads().DrainRecords())}}; }

Json DriveSession::AdsConfig(const Json& c) {
  // Works on a copy without 'cmd', so that what remains is just the network's settings and the
  // command's name is not taken for one.
  Json config = c;
  config.erase("cmd");
  if (const std::string error = ads::ApplyJsonConfig(runtime_.ads(), config); !error.empty()) throw DriveError(error);
  return Json::object();
}

Json DriveSession::Screenshot(const Json& c) {
  const std::string file = Text(c, "file");
  // The function is handed in by whoever runs the session and may be empty, in which case the
  // command is refused.
  if (!screenshot_) throw DriveError("this build has no renderer for screenshots");
  // An empty text means the request was accepted. In a window the file is written only after the
  // frame has been drawn, so a failure there goes to the log and not into this answer.
  if (const std::string error = screenshot_(runtime_.world(), file); !error.empty()) throw DriveError(error);
  return {{"file", file}};
}

}  // namespace app
