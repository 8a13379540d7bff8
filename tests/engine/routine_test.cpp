// Waiting routines and timed calls against the fixed frame step.
#include "tests/engine/test_world.h"

namespace engine::testing {
namespace {

class Ticker : public Behaviour {
  ENGINE_CLASS(Ticker)
 public:
  std::vector<int> frames;  // world frame of each tick
  // Makes the routine stop itself while its own body is running.
  bool stop_self_at_second_tick = false;

  Routine Tick(float every) {
    for (;;) {
      frames.push_back(static_cast<int>(world().frame()));
      // The body is still executing here and goes on to the co_await below, so stopping must not
      // free the coroutine under it.
      if (stop_self_at_second_tick && frames.size() == 2) StopAllRoutines();
      co_await WaitSeconds(every);
    }
  }
  Routine FrameByFrame() {
    for (int i = 0; i < 3; ++i) {
      frames.push_back(static_cast<int>(world().frame()));
      co_await NextFrame();
    }
  }
};
ENGINE_DEFINE_CLASS(Ticker, Behaviour, c) {}

class Routines : public WorldTest {
 protected:
  Ticker& MakeTicker() {
    // The Spy sits on the same object because timed calls started from the Ticker find their
    // methods on it by name.
    GameObject& o = Make("Clock");
    o.AddBehaviour<Spy>();
    return o.AddBehaviour<Ticker>();
  }
};

TEST_F(Routines, WaitSecondsResumesAfterExactlyThatManyFixedSteps) {
  Ticker& t = MakeTicker();
  Frames(1);
  t.StartRoutine(t.Tick(1.0f));
  // One second is 60 steps. The world ends at frame 126, short of the fourth tick at 181.
  Frames(125);
  // Runs at once up to its first wait, then once every 60 frames.
  EXPECT_EQ(t.frames, (std::vector<int>{1, 61, 121}));
}

TEST_F(Routines, WaitZeroAndNextFrameResumeInTheFollowingFrame) {
  Ticker& t = MakeTicker();
  Frames(1);
  t.StartRoutine(t.Tick(0.0f));
  Frames(2);
  EXPECT_EQ(t.frames, (std::vector<int>{1, 2, 3}));
  t.StopAllRoutines();
  t.frames.clear();
  // The world is at frame 3 and the first stretch runs inside StartRoutine, so 3 is recorded
  // before another step.
  t.StartRoutine(t.FrameByFrame());
  Frames(5);
  EXPECT_EQ(t.frames, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(world.scheduler().routines(), 0u) << "a finished routine is freed";
}

TEST_F(Routines, HidingTheObjectStopsItsRoutinesAndTimedCalls) {
  Ticker& t = MakeTicker();
  Frames(1);
  t.StartRoutine(t.Tick(0.5f));
  t.Invoke("Hit", 1.0f);
  t.object().SetActive(false);
  // Shown again before a single frame passes: the stop must happen at hiding, not at the next
  // step, and showing must not revive anything.
  t.object().SetActive(true);
  Frames(120);
  // The one tick is the one made inside StartRoutine.
  EXPECT_EQ(t.frames.size(), 1u);
  EXPECT_EQ(t.object().GetBehaviour<Spy>()->hits, 0);
}

TEST_F(Routines, ARoutineMayStopItselfFromInsideItsStep) {
  Ticker& t = MakeTicker();
  t.stop_self_at_second_tick = true;
  Frames(1);
  t.StartRoutine(t.Tick(0.1f));
  Frames(60);
  EXPECT_EQ(t.frames.size(), 2u);
  EXPECT_EQ(world.scheduler().routines(), 0u);
}

TEST_F(Routines, TimedCallsRunByNameOnceTheTimeIsUp) {
  Ticker& t = MakeTicker();
  Spy& spy = *t.object().GetBehaviour<Spy>();
  Frames(1);
  t.Invoke("TakeInt", 2.0f, 7);
  // Two seconds are 120 steps, so the call is due on the very next one.
  Frames(119);
  EXPECT_EQ(spy.last_int, 0);
  Frames(1);
  EXPECT_EQ(spy.last_int, 7);
  Frames(200);
  EXPECT_EQ(JournalOf("TakeInt").size(), 1u);
}

TEST_F(Routines, DestroyingTheObjectFreesItsRoutines) {
  Ticker& t = MakeTicker();
  Frames(1);
  t.StartRoutine(t.Tick(0.1f));
  t.object().Destroy();
  Frames(30);
  EXPECT_EQ(world.scheduler().routines(), 0u);
}

}  // namespace
}  // namespace engine::testing
