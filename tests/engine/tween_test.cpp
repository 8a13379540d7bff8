// Code tweens and scene tweens: targets, times, delays, curves, loops and completions.
#include <cmath>

#include "platform/engine/tween.h"
#include "tests/engine/test_world.h"

namespace engine::testing {
namespace {

class Tweening : public WorldTest {
 protected:
  // Starts at the origin, so a position read later equals the distance moved. The Spy supplies the
  // "Hit" method that completions call.
  GameObject& Target() {
    GameObject& o = Make("Target");
    o.AddBehaviour<Spy>();
    return o;
  }
};

TEST_F(Tweening, DefaultsAreOneSecondNoDelayEaseOutExpoNoLoop) {
  GameObject& o = Target();
  world.tweens().MoveLocal(o, {10, 0, 0}).OnComplete(&o, "Hit");
  Frames(30);  // started between frames, it first moves in the next one
  EXPECT_NEAR(o.local_position().x, 10 * Evaluate(Ease::kOutExpo, 0.5f), 1e-3);
  // 59 of the 60 frames in the default second have now run, so the completion must still be
  // pending.
  Frames(29);
  EXPECT_EQ(o.GetBehaviour<Spy>()->hits, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(o.local_position().x, 10);
  EXPECT_EQ(o.GetBehaviour<Spy>()->hits, 1);
  Frames(120);
  EXPECT_EQ(o.GetBehaviour<Spy>()->hits, 1) << "a completion runs once";
}

TEST_F(Tweening, DelayWaitsAndSpeedBasedTakesDistanceOverSpeed) {
  GameObject& o = Target();
  // The duration is distance over speed, 4 / 2 = 2 s, and begins after the half-second delay. That
  // puts the end at frame 30 + 120 = 150, with the halfway point, x = 2, at frame 90.
  world.tweens().MoveLocal(o, {4, 0, 0}).Speed(2).Delay(0.5f).SetEase(Ease::kLinear).OnComplete(&o, "Hit");
  Frames(30);
  EXPECT_NEAR(o.local_position().x, 0, 1e-4) << "still in its delay";
  Frames(60);
  EXPECT_NEAR(o.local_position().x, 2, 1e-3);
  Frames(60);
  EXPECT_FLOAT_EQ(o.local_position().x, 4);
  EXPECT_EQ(o.GetBehaviour<Spy>()->hits, 1);
}

TEST_F(Tweening, PingPongGoesForthAndBackWithoutEnd) {
  GameObject& o = Target();
  // Each one-second pass turns 90 degrees, so frame 90 is halfway back at 45 and frame 120 is at
  // rest. No count is given, so the completion must stay silent.
  world.tweens().RotateZ(o, 90).Time(1).SetEase(Ease::kLinear).Loop(LoopType::kPingPong).OnComplete(&o, "Hit");
  Frames(60);
  EXPECT_NEAR(o.local_rotation().z, 90, 1e-3);
  Frames(30);
  EXPECT_NEAR(o.local_rotation().z, 45, 1e-2);
  Frames(30);
  EXPECT_NEAR(o.local_rotation().z, 0, 1e-2);
  Frames(600);
  EXPECT_EQ(o.GetBehaviour<Spy>()->hits, 0);
  EXPECT_TRUE(world.tweens().IsTweening(o));
}

TEST_F(Tweening, LoopingCountsPassesAndThenCompletes) {
  GameObject& o = Target();
  world.tweens().MoveLocal(o, {1, 0, 0}).Time(0.5f).Loop(LoopType::kLoop, 3).OnComplete(&o, "Hit");
  // Three passes of 0.5 s take 90 frames, so this stops one short of the end.
  Frames(89);
  EXPECT_EQ(o.GetBehaviour<Spy>()->hits, 0);
  Frames(1);
  EXPECT_EQ(o.GetBehaviour<Spy>()->hits, 1);
}

TEST_F(Tweening, StartingAShakeReplacesTheRunningOneAndRestsWhereItBegan) {
  GameObject& o = Target();
  o.SetLocalRotation({0, 0, 5});
  world.tweens().Shake(o, 10, 0.5f, 0);
  Frames(10);
  // Begun 10 frames into a 30-frame shake, when the angle is likely off its rest. Taking that
  // angle as the new rest would leave the object tilted for good.
  world.tweens().Shake(o, 10, 0.5f, 1.5f).SetEase(Ease::kInOutBounce).Loop(LoopType::kPingPong);
  EXPECT_FLOAT_EQ(o.local_rotation().z, 5) << "the old shake is gone and left the object at rest";
  Frames(60);
  EXPECT_FLOAT_EQ(o.local_rotation().z, 5) << "the new one is still in its delay";
  // The 1.5 s delay ends after 90 frames; at frame 100 the shake is about 10 frames in.
  Frames(40);
  EXPECT_NE(o.local_rotation().z, 5);
  // The strength of 10 bounds the swing around the rest angle of 5; the extra 0.01 allows for
  // float rounding.
  EXPECT_LE(std::abs(o.local_rotation().z - 5), 10.01f);
}

TEST_F(Tweening, ATweenOfADestroyedObjectEndsQuietly) {
  GameObject& o = Target();
  GameObject& listener = Make("Listener");
  Spy& spy = listener.AddBehaviour<Spy>();
  // The listener outlives the target, so a missing hit shows that the completion was dropped and
  // not that nobody was there to receive it.
  world.tweens().MoveLocal(o, {1, 1, 0}).Time(0.2f).OnComplete(&listener, "Hit");
  o.Destroy();
  Frames(60);
  EXPECT_EQ(spy.hits, 0);
  EXPECT_EQ(world.tweens().running(), 0u);
}

TEST_F(Tweening, EveryPennerCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum's name table, so a curve added there is tested without touching this loop.
  for (const auto& [name, ease] : EnumNames<Ease>::kNames) {
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-4) << name;
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-4) << name;
  }
  EXPECT_GT(Evaluate(Ease::kOutBack, 0.7f), 1.0f) << "ease-out-back overshoots";
  EXPECT_LT(Evaluate(Ease::kInBack, 0.3f), 0.0f) << "ease-in-back pulls back first";
}

TEST_F(Tweening, SceneTweensRestartFromTheirBeginningAndPauseById) {
  GameObject& o = Target();
  SceneTweens& tweens = o.AddSceneTweens();
  SceneTweens::Definition def;
  def.id = Name("Slide");
  def.settings = MakeSettings(TweenKind::kMoveLocal, {6, 0, 0});
  def.settings.ease = Ease::kLinear;
  def.settings.on_complete = Binding{ObjectRef(&o), ObjectAction::kCall, Name("Hit"), {}};
  // Adding the definition moves nothing; Restart below sets it going by its id.
  tweens.Add(def);

  EXPECT_TRUE(tweens.Restart(Name("Slide")));
  Frames(30);
  EXPECT_NEAR(o.local_position().x, 3, 1e-3);
  EXPECT_TRUE(tweens.Pause(Name("Slide")));
  Frames(30);
  EXPECT_NEAR(o.local_position().x, 3, 1e-3) << "paused where it was";

  tweens.Restart(Name("Slide"));
  // The pause left x at 3. Had the restart begun there, the start would creep forward with each
  // use.
  EXPECT_FLOAT_EQ(o.local_position().x, 0) << "restarted from where it first began";
  Frames(60);
  EXPECT_FLOAT_EQ(o.local_position().x, 6);
  // The interrupted first run does not count as a completion.
  EXPECT_EQ(o.GetBehaviour<Spy>()->hits, 1);
  EXPECT_FALSE(tweens.Restart(Name("Nope")));
}

TEST_F(Tweening, CompletionsMayChainByNameOrByObjectAction) {
  GameObject& o = Target();
  GameObject& next = Make("Next");
  next.SetActive(false);
  // 0.1 s is 6 frames, and 8 leave room for rounding. The action shows an object that is hidden
  // when the tween starts.
  world.tweens().Scale(o, {2, 2, 1}).Time(0.1f).OnComplete(Binding{ObjectRef(&next), ObjectAction::kShow, {}, {}});
  Frames(8);
  EXPECT_TRUE(next.live());
}

// A loop far shorter than a frame, set by code or reached through a high speed, must leave
// each frame with a bounded amount of work and keep the tween going.
TEST_F(Tweening, LoopsFarShorterThanAFrameStillLetTheFrameEnd) {
  // One frame spans about 1,667 passes of 1e-5 s. At speed 1e7 a distance of 1 takes 1e-7 s, about
  // 166,667 passes a frame, so stepping through each pass would make the frame's cost grow with
  // the speed.
  GameObject& timed = Target();
  world.tweens().MoveLocal(timed, {1, 0, 0}).Time(1e-5f).Loop(LoopType::kLoop);
  GameObject& fast = Target();
  world.tweens().MoveLocal(fast, {1, 0, 0}).Speed(1e7f).Loop(LoopType::kPingPong);
  GameObject& counted = Target();
  world.tweens().MoveLocal(counted, {1, 0, 0}).Time(1e-6f).Loop(LoopType::kLoop, 3).OnComplete(&counted, "Hit");
  Frames(3);
  EXPECT_TRUE(world.tweens().IsTweening(timed));
  EXPECT_TRUE(world.tweens().IsTweening(fast));
  EXPECT_EQ(counted.GetBehaviour<Spy>()->hits, 1) << "a counted loop still ends after its passes";
}

}  // namespace
}  // namespace engine::testing
