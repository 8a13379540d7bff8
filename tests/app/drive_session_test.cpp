// Scripted play against the demonstration scene: what a script sends and what it reads back.
#include <gtest/gtest.h>

#include "app/drive_session.h"
#include "platform/engine/log.h"

namespace app {
namespace {

using Json = nlohmann::json;

// Sends commands to a session over an in-memory runtime with the Demo scene loaded, and checks the
// JSON that comes back. Send returns any answer, while Expect also demands that it is ok, so
// refusals go through Send or HandleLine. HandleLine takes raw text, which lets tests send lines
// that are not valid JSON. The last test builds its own runtime to load the scene by path.
class Drive : public ::testing::Test {
 protected:
  Drive() : runtime([] {
      RuntimeSetup s;
      s.in_memory = true;
      s.seed = 3;
      return s;
    }()), session(runtime) {
    engine::Log::SetEcho(false);
    Expect({{"cmd", "load"}, {"scene", "Demo"}});
  }
  Json Send(const Json& c) { return session.Handle(c); }
  Json Expect(const Json& c) {
    Json a = Send(c);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in a
    // function returning Json.
    EXPECT_TRUE(a.value("ok", false)) << c.dump() << " -> " << a.dump();
    return a;
  }
  GameRuntime runtime;
  DriveSession session;
};

TEST_F(Drive, MistakesAreAnswersNeverCrashes) {
  const struct {
    std::string line;
    const char* error;
  } cases[] = {
      {"{", "not a JSON object"},
      {"[1, 2]", "a command is a JSON object"},
      {R"({"cmd": "fly"})", "unknown command 'fly'"},
      {R"({"cmd": "tap", "object": "Nobody"})", "no object at 'Nobody'"},
      {R"({"cmd": "step", "frames": -3})", "'frames' must be a whole number"},
      {R"({"cmd": "drag", "object": "Banana"})", "missing field 'to'"},
      {R"({"cmd": "get", "object": "Banana", "behaviour": "Nope", "field": "x"})", "no behaviour class 'Nope'"},
      {R"({"cmd": "call", "object": "Banana", "method": "Fly"})", "no behaviour of 'Banana' takes 'Fly'"},
      {R"({"cmd": "load", "scene": "Atlantis"})", "there is no scene named 'Atlantis'"},
      {R"({"cmd": "set_pref", "key": "k", "value": "one"})", "'value' must be a whole number"},
  };
  // Each answer must itself parse as JSON, even for the unparsable "{". Errors are matched by a
  // part of their text, so a message may say more.
  for (const auto& c : cases) {
    const Json a = Json::parse(session.HandleLine(c.line));
    EXPECT_FALSE(a["ok"].get<bool>()) << c.line;
    EXPECT_NE(a.value("error", "").find(c.error), std::string::npos) << c.line << " -> " << a.dump();
  }
  EXPECT_EQ(Expect({{"cmd", "scene"}})["name"], "Demo") << "the scene is still there";
}

// What does not fit a command's fields is refused, never stored wrapped or turned infinite,
// and a value nested without end is refused before anything walks it.
TEST_F(Drive, ValuesThatDoNotFitAreRefused) {
  // The brackets balance, so the text is valid JSON and only its depth can be the reason to refuse
  // it.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The first value is 2^64 - 1, which would wrap to -1 in a signed 64-bit integer; the second is
  // 2^63, one above the largest. 1e300 is finite as a double but infinite as a float. Banana takes
  // no Fly, yet the error is about the number, so the argument is checked before the method is
  // looked up.
  const struct {
    std::string line;
    const char* error;
  } cases[] = {
      {R"({"cmd": "set_pref", "key": "k", "value": 18446744073709551615})", "'value' is out of range"},
      {R"({"cmd": "set_pref", "key": "k", "value": 9223372036854775808})", "'value' is out of range"},
      {R"({"cmd": "call", "object": "Banana", "method": "Fly", "arg": -2147483648})", "'arg': number out of range"},
      {R"({"cmd": "call", "object": "Banana", "method": "Fly", "arg": 1e300})", "'arg': number out of range"},
      {R"({"cmd": "tap", "at": [1e300, 0]})", "a point: number out of range"},
      {R"({"cmd": "wait", "seconds": 100000})", "'seconds' must be from 0 to 600"},
      {R"({"cmd": "set", "object": "Banana", "behaviour": "X", "field": "y", "value": )" + deep + "}",
       "nested deeper than 100 levels"},
      {R"({"cmd": "ads_config", "fill": )" + deep + "}", "nested deeper than 100 levels"},
  };
  for (const auto& c : cases) {
    const Json a = Json::parse(session.HandleLine(c.line));
    // Cut to 120 characters because the nested lines run past 200,000.
    EXPECT_FALSE(a["ok"].get<bool>()) << c.line.substr(0, 120);
    EXPECT_NE(a.value("error", "").find(c.error), std::string::npos) << c.line.substr(0, 120) << " -> " << a.dump();
  }
  EXPECT_EQ(Expect({{"cmd", "prefs"}})["prefs"].count("k"), 0u) << "nothing was stored";
}

TEST_F(Drive, DragMovesTheFruitAndQueryReadsItBack) {
  Expect({{"cmd", "drag"}, {"object", "Banana"}, {"to", {1, -3}}, {"steps", 4}});
  const Json q = Expect({{"cmd", "query"}, {"object", "Banana"}});
  EXPECT_NEAR(q["position"][0].get<double>(), 1, 1e-3);
  EXPECT_NEAR(q["position"][1].get<double>(), -3, 1e-3);
  EXPECT_EQ(q["behaviours"], Json::array({"IceCreamMaking_F_Live_Drag_F_Live"}));
  // Asking about an object that is not there is a good command with exists false, whereas tapping
  // one is an error.
  EXPECT_FALSE(Expect({{"cmd", "query"}, {"object", "Nobody"}})["exists"].get<bool>());
  EXPECT_EQ(Expect({{"cmd", "find"}, {"behaviour", "RotationAnim"}})["paths"], Json::array({"Sun"}));
}

// A finger cannot reach past the screen's edge, so a walkthrough that taps a button the camera
// left behind fails there instead of passing where a child would be stuck.
TEST_F(Drive, TouchesOffTheScreenAreRefusedAndHoldNothing) {
  const Json before = Expect({{"cmd", "query"}, {"object", "Banana"}})["position"];
  // The drag starts on the Banana and only its end is off the screen, so the end has to be checked
  // before the finger takes hold.
  const Json refused[] = {
      {{"cmd", "tap"}, {"at", {500, 0}}},
      {{"cmd", "press"}, {"at", {0, -500}}},
      {{"cmd", "drag"}, {"object", "Banana"}, {"to", {-500, 0}}},
  };
  for (const Json& c : refused) {
    const Json a = Send(c);
    EXPECT_FALSE(a["ok"].get<bool>()) << c.dump();
    EXPECT_NE(a.value("error", "").find("off screen"), std::string::npos) << c.dump() << " -> " << a.dump();
  }
  // Frames give a finger left down the chance to move something; the position is then compared
  // exactly, since nothing should have touched it.
  Expect({{"cmd", "step"}, {"frames", 5}});
  EXPECT_EQ(Expect({{"cmd", "query"}, {"object", "Banana"}})["position"], before) << "the refused drag held nothing";
  Expect({{"cmd", "drag"}, {"object", "Banana"}, {"to", {1, -3}}});  // the screen still answers
}

TEST_F(Drive, TimeMovesOnlyWhenTold) {
  // Waiting zero seconds reads the clock without moving it.
  const double t0 = Expect({{"cmd", "wait"}, {"seconds", 0}})["time"].get<double>();
  const double t1 = Expect({{"cmd", "wait"}, {"seconds", 2}})["time"].get<double>();
  EXPECT_NEAR(t1 - t0, 2.0, 1e-6);
}

TEST_F(Drive, TappingTheIceCreamPlaysItsSoundAndPrefsRoundTrip) {
  // Reading takes the sounds away, so any made while the scene loaded are not counted with the
  // tap's.
  Expect({{"cmd", "sounds"}});
  // The tap lands on the touch area, but the sound is reported under IceCream, the object that
  // plays it.
  Expect({{"cmd", "tap"}, {"object", "Screen/TapArea"}});
  const Json sounds = Expect({{"cmd", "sounds"}})["sounds"];
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["object"], "IceCream");
  Expect({{"cmd", "set_pref"}, {"key", "UnlockPanCakeMode"}, {"value", 1}});
  EXPECT_EQ(Expect({{"cmd", "prefs"}})["prefs"]["UnlockPanCakeMode"], 1);
  EXPECT_EQ(Expect({{"cmd", "shared"}})["values"]["GameManager"]["TotalIngreidentsPrice"], 0);
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// Outside the fixture, which would already have loaded Demo by name. The path ends in Demo.json,
// and the name in the answer must have lost both folder and extension.
TEST(DriveByPath, ASceneLoadedFromItsFileIsCalledByItsName) {
  engine::Log::SetEcho(false);
  RuntimeSetup s;
  s.in_memory = true;
  GameRuntime runtime(std::move(s));
  DriveSession session(runtime);
  const auto answer = session.Handle({{"cmd", "load"}, {"scene", (runtime.scenes_dir() / "Demo.json").string()}});
  EXPECT_EQ(answer.value("name", ""), "Demo") << answer.dump();
}

}  // namespace
}  // namespace app
