// Keyframe clips and the animator: tracks, events once per pass, states, pause and resume.
#include <cmath>
#include <limits>
#include <memory>

#include "platform/engine/animation.h"
#include "tests/engine/test_world.h"

namespace engine::testing {
namespace {

// Moves x from 0 to 10 over the clip at a steady rate and fires Hit halfway, so x tells how far a
// pass has run: 5 means half of it.
std::shared_ptr<AnimationClip> Clip(float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->length = length;
  clip->loop = loop;
  AnimationTrack move;
  move.property = TrackProperty::kPosition;
  move.keys = {Keyframe{0, {0, 0, 0}, {}, {}, true}, Keyframe{length, {10, 0, 0}, {}, {}, true}};
  clip->tracks.push_back(move);
  clip->events.push_back({length * 0.5f, Name("Hit"), {}});
  return clip;
}

class Animating : public WorldTest {
 protected:
  // The object stays inactive until its states, default and enabled flag are set, so activation
  // meets a finished animator. Each call points spy at the newest object, so with two objects only
  // the second one's hits are counted.
  GameObject& Animated(std::shared_ptr<AnimationClip> clip, bool enabled = true) {
    GameObject& o = Make("Fruit");
    o.SetActive(false);
    spy = &o.AddBehaviour<Spy>();
    Animator& a = o.AddAnimator();
    a.AddState({Name("Drop"), clip, 1.0f, Name()});
    a.AddState({Name("Idle"), Clip(1, true), 1.0f, Name()});
    a.SetDefaultState(Name("Drop"));
    a.SetEnabled(enabled);
    o.SetActive(true);
    return o;
  }
  Spy* spy = nullptr;
};

TEST_F(Animating, TheDefaultStatePlaysWhenFirstEnabledAndItsEventFiresOnce) {
  GameObject& o = Animated(Clip(1, false));
  // Thirty frames make half a second, hence x = 5 in a one-second clip. The next sixty run well
  // past its end.
  Frames(30);
  EXPECT_NEAR(o.local_position().x, 5, 1e-3);
  Frames(60);
  EXPECT_FLOAT_EQ(o.local_position().x, 10) << "a clip that does not loop holds its last frame";
  EXPECT_EQ(spy->hits, 1);
  EXPECT_TRUE(o.animator()->finished());
}

TEST_F(Animating, ALoopingClipDeliversItsEventOncePerPassEvenInOneLongFrame) {
  GameObject& o = Animated(Clip(0.1f, true));
  world.Step(1.0f);  // ten passes in one frame
  EXPECT_EQ(spy->hits, 10);
  // Six more frames add a tenth of a second, exactly one more pass and one more hit.
  Frames(6);
  EXPECT_EQ(spy->hits, 11);
  (void)o;
}

TEST_F(Animating, DisabledPausesWhereItIsAndEnabledResumes) {
  GameObject& o = Animated(Clip(1, false));
  Frames(30);
  o.animator()->SetEnabled(false);
  Frames(30);
  EXPECT_NEAR(o.local_position().x, 5, 1e-3);
  o.animator()->SetEnabled(true);
  // The thirty disabled frames do not count: 30 + 15 frames played is 0.75 of the clip, so x is
  // 7.5.
  Frames(15);
  EXPECT_NEAR(o.local_position().x, 7.5f, 1e-3);
}

TEST_F(Animating, AnAnimatorFirstEnabledLaterStartsItsDefaultStateThen) {
  GameObject& o = Animated(Clip(1, false), /*enabled=*/false);
  Frames(30);
  EXPECT_FLOAT_EQ(o.local_position().x, 0);
  EXPECT_TRUE(o.animator()->state().empty());
  o.animator()->SetEnabled(true);
  // The default state is entered inside SetEnabled itself, before another frame runs.
  EXPECT_EQ(o.animator()->state(), Name("Drop"));
  Frames(60);
  EXPECT_EQ(spy->hits, 1);
}

TEST_F(Animating, PlayStartsAStateFromItsBeginningAndUnknownStatesAreRefused) {
  GameObject& o = Animated(Clip(1, false));
  // Forty-five frames go past the event at the midpoint, so the first pass has already made one
  // hit when Play restarts the clip.
  Frames(45);
  EXPECT_TRUE(o.animator()->Play(Name("Drop")));
  // Play applies the first pose at once, without waiting for a frame.
  EXPECT_FLOAT_EQ(o.local_position().x, 0);
  Frames(45);
  EXPECT_EQ(spy->hits, 2) << "each pass delivers its event";
  EXPECT_FALSE(o.animator()->Play(Name("Nope")));
  // A refused Play leaves the current state alone.
  EXPECT_EQ(o.animator()->state(), Name("Drop"));
}

TEST_F(Animating, SpriteAndActiveTracksStepRatherThanBlend) {
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 1;
  GameObject& o = Make("Bee");
  WithSprite(o, {1, 1});
  GameObject& wing = Make("Wing", &o);
  // An empty path means the animator's own object, while "Wing" names its child.
  AnimationTrack sprite{"", TrackProperty::kSprite, {}};
  sprite.keys = {Keyframe{0, {}, {}, Name("bee_a"), true}, Keyframe{0.5f, {}, {}, Name("bee_b"), true}};
  AnimationTrack active{"Wing", TrackProperty::kActive, {}};
  active.keys = {Keyframe{0, {}, {}, {}, true}, Keyframe{0.5f, {}, {}, {}, false}};
  clip->tracks = {sprite, active};
  Animator& a = o.AddAnimator();
  a.AddState({Name("Fly"), clip, 1, {}});
  a.Play(Name("Fly"));
  // Twenty frames reach about 0.33 s, before the keys at 0.5, and twenty more reach about 0.67 s,
  // after them. Neither value may change early.
  Frames(20);
  EXPECT_EQ(o.sprite()->sprite, Name("bee_a"));
  EXPECT_TRUE(wing.active_self());
  Frames(20);
  EXPECT_EQ(o.sprite()->sprite, Name("bee_b"));
  EXPECT_FALSE(wing.active_self());
}

TEST_F(Animating, ClipsFarShorterThanAFrameOrFarTooFastStillLetTheFrameEnd) {
  // One frame holds some 1,700 passes of this clip, and well over a billion of the fast one once
  // its speed is raised, so the work done in a frame needs a bound.
  GameObject& tiny = Animated(Clip(1e-5f, true));
  GameObject& fast = Animated(Clip(0.01f, true));
  fast.animator()->speed = 1e9f;
  Frames(3);
  EXPECT_TRUE(tiny.animator()->enabled());
  EXPECT_GT(spy->hits, 0) << "the passes of a frame deliver their events";
  // An infinite speed must not leak into the stored time, where it would spoil every later pose.
  fast.animator()->speed = std::numeric_limits<float>::infinity();
  Frames(1);
  EXPECT_TRUE(std::isfinite(fast.animator()->state_time()));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(Animating, StatesAddedWhileOnePlaysLeaveItPlayingWhereItWas) {
  GameObject& o = Animated(Clip(1, false));
  Animator& a = *o.animator();
  Frames(15);
  // Enough new states that the list must grow and move in memory.
  for (int i = 0; i < 64; ++i) a.AddState({Name("Extra" + std::to_string(i)), Clip(2, true), 1.0f, Name()});
  // Fifteen frames before the additions and fifteen after make half a second, so x is 5 only if
  // the pass neither restarted nor skipped.
  Frames(15);
  EXPECT_EQ(a.state(), Name("Drop"));
  EXPECT_NEAR(o.local_position().x, 5, 1e-3) << "the same pass goes on";
  EXPECT_EQ(spy->hits, 1);
  // Playing the last state added shows that the grown list can still be searched to its end.
  ASSERT_TRUE(a.Play(Name("Extra63")));
  Frames(60);
  EXPECT_EQ(a.state(), Name("Extra63"));
  EXPECT_NEAR(o.local_position().x, 5, 1e-3) << "a two-second clip, one second in";
}

}  // namespace
}  // namespace engine::testing
