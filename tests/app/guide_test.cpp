// The guide on a small lesson (tests/fixtures/game/Guide.json), played as a child would: what is
// drawn, what answers a touch, and what is said.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/drive_session.h"
#include "platform/engine/log.h"

namespace app {
namespace {

using Json = nlohmann::json;

// Loads a small lesson from the test fixtures and plays it through session commands. Step reads
// the guide's current step, Seen tells whether a hint is visible, and Said returns the clips the
// Lesson object has played. Waiting and stepping are what move time, so the tests control when the
// guide speaks or notices a change. GuideWaiting reuses all this with another scene and guide
// object.
class GuideLesson : public ::testing::Test {
 protected:
  explicit GuideLesson(const char* scene = "Guide", const char* guide = "Lesson") : guide_(guide), runtime([] {
      RuntimeSetup s;
      s.in_memory = true;
      s.scenes_dir = ICECREAM_GAME_FIXTURES;
      return s;
    }()), session(runtime) {
    // Has to come before the load, or reports made while the scene loads would be lost.
    engine::Log::Reset();  // each lesson hears its own once-only reports
    engine::Log::SetEcho(false);
    Expect({{"cmd", "load"}, {"scene", scene}});
  }
  Json Expect(const Json& c) {
    Json a = session.Handle(c);
    EXPECT_TRUE(a.value("ok", false)) << c.dump() << " -> " << a.dump();
    return a;
  }
  Json Query(const std::string& path) { return Expect({{"cmd", "query"}, {"object", path}}); }
  void Tap(const std::string& path) { Expect({{"cmd", "tap"}, {"object", path}}); }
  void Wait(double seconds) { Expect({{"cmd", "wait"}, {"seconds", seconds}}); }
  // Gives an empty string once no step is left.
  std::string Step() {
    return Expect({{"cmd", "get"}, {"object", guide_}, {"behaviour", "Guide"}, {"field", "CurrentStep"}})["value"];
  }
  // A hint is seen when it is live and drawn opaque.
  bool Seen(const std::string& path) {
    const Json q = Query(path);
    return q["live"].get<bool>() && q["color"][3].get<double>() > 0.5;
  }
  // Each call takes every sound since the last one, and those of other objects are dropped with
  // it. A call whose result is ignored therefore clears what was said so far.
  std::vector<std::string> Said() {
    std::vector<std::string> clips;
    const Json all = Expect({{"cmd", "sounds"}})["sounds"];
    for (const Json& s : all)
      if (s["object"] == "Lesson") clips.push_back(s["clip"]);
    return clips;
  }
  std::string guide_;
  GameRuntime runtime;
  DriveSession session;
};

TEST_F(GuideLesson, OneHintAtATimeMovesOnAsEachStepIsDone) {
  const struct {
    const char* step;
    const char* seen;
    const char* blocked;  // the next step's object, still waiting
    const char* tap;
  } steps[] = {
      {"red", "Lesson/HintRed", "Lesson/Blue", "Lesson/Red"},
      {"blue", "Lesson/HintBlue", "Lesson/Door", "Lesson/Blue"},
      {"door", "Lesson/Door/Hint", nullptr, "Lesson/Door"},
  };
  const char* hints[] = {"Lesson/HintRed", "Lesson/HintBlue", "Lesson/Door/Hint"};
  for (const auto& s : steps) {
    EXPECT_EQ(Step(), s.step);
    // Made a std::string so that the texts are compared; two char pointers would compare
    // addresses. Just one of the three hints may be seen in each step.
    for (const char* hint : hints) EXPECT_EQ(Seen(hint), std::string(hint) == s.seen) << s.step << ": " << hint;
    if (s.blocked) {
      EXPECT_TRUE(Query(s.blocked)["touch_blocked"]) << s.step;
    }
    EXPECT_FALSE(Query(s.tap)["touch_blocked"]) << s.step;
    Tap(s.tap);
  }
  // Red and blue move the guide on by the tap itself, but the last step needs a frame in which the
  // door is found gone.
  Expect({{"cmd", "step"}, {"frames", 1}});
  EXPECT_EQ(Step(), "") << "the door going away ends the last step by itself";
  for (const char* hint : {"Lesson/HintRed", "Lesson/HintBlue"}) EXPECT_FALSE(Seen(hint)) << hint;
}

TEST_F(GuideLesson, ALaterItemCannotBeUsedEarlyAndThePressBringsTheHintBack) {
  Wait(2);
  // Throws away the opening instruction, so the next reading holds only the answer to the early
  // press.
  Said();
  const double before = Query("Lesson/HintRed")["rotation"][2];
  // A tap on a blocked object is still an ok command; it just does not finish the step.
  Tap("Lesson/Blue");
  EXPECT_EQ(Step(), "red") << "blue waits for red";
  EXPECT_THAT(Said(), ::testing::ElementsAre("say_strawberry")) << "the early press is answered with the instruction";
  Expect({{"cmd", "step"}, {"frames", 6}});
  EXPECT_NE(Query("Lesson/HintRed")["rotation"][2].get<double>(), before) << "and a wiggle of the hint";

  Tap("Lesson/Red");
  Tap("Lesson/Door");
  EXPECT_TRUE(Query("Lesson/Door")["live"]) << "the door waits for blue";
  EXPECT_EQ(Step(), "blue");
}

TEST_F(GuideLesson, SpeaksEachStepThenAgainAfterAQuietSpellOnlyWithoutTouches) {
  // The waits add up to a timeline: spoken by 0.7 s, silent to 3.7, spoken again by 4.7, silent to
  // 11.7, spoken by 12.3. That fits a spell of four seconds followed by one of eight.
  Wait(0.7);
  EXPECT_THAT(Said(), ::testing::ElementsAre("say_strawberry")) << "said as the step comes";
  Wait(3);
  EXPECT_THAT(Said(), ::testing::IsEmpty());
  Wait(1);
  EXPECT_THAT(Said(), ::testing::ElementsAre("say_strawberry")) << "four quiet seconds bring it back";
  Wait(7);
  EXPECT_THAT(Said(), ::testing::IsEmpty()) << "the next reminder waits twice as long";
  Wait(0.6);
  EXPECT_THAT(Said(), ::testing::ElementsAre("say_strawberry"));

  Wait(3);
  Expect({{"cmd", "tap"}, {"at", {0, -4}}});  // a touch anywhere counts, even on nothing
  // Three seconds after the touch is still short of the four-second spell.
  Wait(3);
  EXPECT_THAT(Said(), ::testing::IsEmpty()) << "the touch started the quiet spell again";

  Tap("Lesson/Red");
  Wait(0.7);
  EXPECT_THAT(Said(), ::testing::ElementsAre("say_banana"));
  Tap("Lesson/Blue");
  // Longer than the first quiet spell, so a reminder would have been heard by now.
  Wait(10);
  EXPECT_THAT(Said(), ::testing::IsEmpty()) << "a step without a phrase says nothing";
}

TEST_F(GuideLesson, AGuideNeverSpeaksOverItsObjectsOwnSound) {
  Wait(1);
  // Reads all sounds instead of using Said, which keeps only those of Lesson, while this guide
  // sits on Noisy.
  const Json sounds = Expect({{"cmd", "sounds"}})["sounds"];
  for (const Json& s : sounds) EXPECT_NE(s["clip"], "say_kiwi") << s.dump();
  EXPECT_THAT(Expect({{"cmd", "log"}})["lines"].dump(),
              ::testing::HasSubstr("Guide on 'Noisy' would speak over the object's own sound"));
}

TEST_F(GuideLesson, ScriptsAndCodeEndStepsByNameAndAWrongNameIsReported) {
  // An unknown name still makes an ok call: the mistake goes to the log and the step stays.
  Expect({{"cmd", "call"}, {"object", "Lesson"}, {"method", "Complete"}, {"arg", "green"}});
  EXPECT_EQ(Step(), "red");
  const auto lines = Expect({{"cmd", "log"}})["lines"];
  EXPECT_THAT(lines.dump(), ::testing::HasSubstr("guide on 'Lesson' has no step named 'green'"));

  // From red, ending blue finishes both and lands on door; ending red after that does not go back.
  Expect({{"cmd", "call"}, {"object", "Lesson"}, {"method", "Complete"}, {"arg", "blue"}});
  EXPECT_EQ(Step(), "door") << "ending a later step ends the ones before it";
  Expect({{"cmd", "call"}, {"object", "Lesson"}, {"method", "Complete"}, {"arg", "red"}});
  EXPECT_EQ(Step(), "door") << "an earlier step is already done";
  Expect({{"cmd", "call"}, {"object", "Lesson"}, {"method", "Restart"}});
  EXPECT_EQ(Step(), "red");
  EXPECT_TRUE(Query("Lesson/Blue")["touch_blocked"]);
}

// A mode that puts its things out a moment after it opens (tests/fixtures/game/GuideWaiting.json).
class GuideWaiting : public GuideLesson {
 protected:
  GuideWaiting() : GuideLesson("GuideWaiting", "Shop") {}
  void Frames(int n) { Expect({{"cmd", "step"}, {"frames", n}}); }
  // Reaches into the world directly instead of sending a command. The path must name an object
  // that has a collider, as neither is checked.
  void SetTouchable(const std::string& path, bool on) { runtime.world().Find(path)->collider()->enabled = on; }
};

TEST_F(GuideWaiting, AStepEndedByAThingGoingAwayWaitsForThatThingToComeFirst) {
  Expect({{"cmd", "show"}, {"object", "Shop"}});
  // Several frames with the fruit absent show that absence alone does not end the step, however
  // often the guide looks.
  Frames(3);
  EXPECT_EQ(Step(), "fruit") << "the fruit is not out yet: it has not been put away";
  EXPECT_TRUE(Seen("Shop/HintFruit"));
  Expect({{"cmd", "show"}, {"object", "Shop/Fruit"}});
  Frames(3);
  EXPECT_EQ(Step(), "fruit");
  Tap("Shop/Fruit");
  Frames(1);
  EXPECT_EQ(Step(), "spot") << "the fruit came and went";

  Frames(3);
  EXPECT_EQ(Step(), "spot") << "the spot was never ready, so it was not used";
  EXPECT_TRUE(Seen("Shop/HintSpot"));
  // The spot stays in place throughout; here it is becoming touchable and then untouchable again
  // that counts as come and gone.
  SetTouchable("Shop/Spot", true);
  Frames(3);
  EXPECT_EQ(Step(), "spot");
  SetTouchable("Shop/Spot", false);
  Frames(1);
  EXPECT_EQ(Step(), "bag");

  Frames(3);
  EXPECT_EQ(Step(), "bag") << "the bag is not out yet";
  Expect({{"cmd", "show"}, {"object", "Shop/Bag"}});
  // Lets the guide find the bag out before the tap puts it away.
  Frames(1);
  Tap("Shop/Bag");
  Frames(1);
  EXPECT_EQ(Step(), "");
}

TEST_F(GuideWaiting, AThingPutAwayBeforeItsStepStillEndsItWhenTheStepComes) {
  Expect({{"cmd", "show"}, {"object", "Shop"}});
  Expect({{"cmd", "show"}, {"object", "Shop/Bag"}});
  // This frame lets the guide see the bag out before it is hidden, all while fruit is the current
  // step.
  Frames(1);
  Expect({{"cmd", "hide"}, {"object", "Shop/Bag"}});
  Expect({{"cmd", "show"}, {"object", "Shop/Fruit"}});
  Frames(1);
  Tap("Shop/Fruit");
  SetTouchable("Shop/Spot", true);
  Frames(1);
  SetTouchable("Shop/Spot", false);
  // A single frame ends the spot step and passes the bag as well, since the bag has already come
  // and gone.
  Frames(1);
  EXPECT_EQ(Step(), "") << "the bag came and went while the fruit was the step";
}

}  // namespace
}  // namespace app
