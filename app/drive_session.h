// Scripted play: one JSON command per line in, one JSON answer per line out. Time moves only
// when a command says so, in fixed steps, so a script sees exactly what a player would.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_runtime.h"

namespace app {

class DriveSession {
 public:
  using Json = nlohmann::json;
  // Renders the current frame to a PNG file; "" or what went wrong. Empty when no renderer exists.
  using Screenshotter = std::function<std::string(engine::World&, const std::string& file)>;

  explicit DriveSession(GameRuntime& runtime, Screenshotter screenshot = {});
  void SetScreenshotter(Screenshotter screenshot) { screenshot_ = std::move(screenshot); }

  Json Handle(const Json& command);          // one answer; never throws
  std::string HandleLine(const std::string& line);  // parses, handles, and writes the answer as one line
  bool quit() const { return quit_; }

 private:
  using Handler = std::function<Json(const Json&)>;
  Json Load(const Json& c);
  Json Step(const Json& c);
  Json Wait(const Json& c);
  Json Tap(const Json& c);
  Json Pointer(const Json& c, engine::PointerPhase phase);
  Json Drag(const Json& c);
  Json Query(const Json& c);
  Json Find(const Json& c);
  Json Get(const Json& c);
  Json Set(const Json& c);
  Json Call(const Json& c);
  Json ShowHide(const Json& c, bool show);
  Json Shared(const Json& c);
  Json SetShared(const Json& c);
  Json Prefs(const Json& c);
  Json SetPref(const Json& c);
  Json Sounds(const Json& c);
  Json Events(const Json& c);
  Json LogLines(const Json& c);
  Json DeviceRequests(const Json& c);
  Json AdRecords(const Json& c);
  Json AdsConfig(const Json& c);
  Json Screenshot(const Json& c);

  engine::GameObject& ObjectNamed(const Json& c, const char* key);  // throws DriveError
  engine::Vec3 PointOf(const Json& value);                            // [x, y] or an object path
  engine::Vec2 TouchAt(engine::Vec3 world);  // its screen pixel; throws DriveError when off screen
  void Frames(int64_t n);

  GameRuntime& runtime_;
  Screenshotter screenshot_;
  std::map<std::string, Handler> handlers_;
  bool quit_ = false;
};

}  // namespace app
