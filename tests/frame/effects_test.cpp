// The small self-running effects.
#include "frame/effects/blink.h"
#include "frame/effects/countdown.h"
#include "frame/effects/pour_stream.h"
#include "frame/effects/turns.h"
#include "frame/relays.h"
#include "platform/engine/animation.h"
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// The tests here build their objects on the spot and move time only through Frames, so each
// expected value can be worked out from a count of 1/60 s steps.
class Effects : public FrameTest {
 protected:
  // Returns a countdown that is still hidden. One object carries the text, the audio source and
  // the script, so both references point back at it. Callers must show it with SetActive(true)
  // before stepping, which lets the time and references be in place when the script is first
  // shown.
  TimerScript& MakeTimer(float seconds) {
    engine::GameObject& o = Make("Timer");
    o.SetActive(false);
    o.Add<engine::Text>();
    o.Add<engine::AudioSource>().clip = engine::Name("tick");
    TimerScript& t = o.AddBehaviour<TimerScript>();
    t.TimeLeft = seconds;
    t.TimerTxt = engine::ComponentRef<engine::Text>(&o);
    t.ClockSound = engine::ComponentRef<engine::AudioSource>(&o);
    return t;
  }
  std::string Shown(TimerScript& t) { return t.TimerTxt->text; }
};

TEST_F(Effects, AStreamFlowsOnlyWhileItsPourPlays) {
  engine::GameObject& drops = Make("Drops");
  auto& particles = drops.Add<engine::ParticleSystem>();
  particles.loop = true;
  engine::GameObject& stream = Make("Stream", &drops);
  stream.Add<engine::SpriteRenderer>().sprite = engine::Name("stream");
  stream.AddBehaviour<PourStream>().Source = engine::ComponentRef<engine::ParticleSystem>(&drops);
  // The particle system has not been played yet, so these frames check the idle state; looping
  // alone must not count as pouring.
  Frames(2);
  EXPECT_FALSE(stream.sprite()->enabled) << "no pour, no stream";
  particles.Play();
  Frames(2);
  EXPECT_TRUE(stream.sprite()->enabled);
  const engine::Vec3 first = stream.local_scale();
  // The scale is compared across five frames instead of against a fixed size, so the test accepts
  // a ripple of whatever shape or strength.
  Frames(5);
  EXPECT_NE(stream.local_scale().x, first.x) << "a flowing stream ripples";
  particles.Stop();
  Frames(1);
  EXPECT_FALSE(stream.sprite()->enabled);
}

TEST_F(Effects, AStreamTakesTheColourOfWhatItFills) {
  engine::GameObject& drops = Make("Drops");
  auto& particles = drops.Add<engine::ParticleSystem>();
  particles.loop = true;
  engine::GameObject& swirl = Make("Swirl");
  swirl.Add<engine::SpriteRenderer>().color = {0.6f, 0.4f, 0.2f, 1};  // chocolate
  engine::GameObject& stream = Make("Stream");
  stream.Add<engine::SpriteRenderer>().sprite = engine::Name("stream");
  PourStream& pour = stream.AddBehaviour<PourStream>();
  pour.Source = engine::ComponentRef<engine::ParticleSystem>(&drops);
  pour.TintLike = engine::ObjectRef(&swirl);
  particles.Play();
  Frames(2);
  EXPECT_FLOAT_EQ(stream.sprite()->color.r, 0.6f);
  // Changing the swirl after the stream has started proves that the tint is read again while
  // pouring. A colour copied once at the start would leave green at 0.4 instead of 0.93.
  swirl.sprite()->color = {0.66f, 0.93f, 0.82f, 1};  // a flavour picked while it flows: mint
  Frames(1);
  EXPECT_FLOAT_EQ(stream.sprite()->color.g, 0.93f);
}

TEST_F(Effects, TheCountdownShowsWholeSecondsWrappingEveryMinuteAndStopsAtZero) {
  TimerScript& t = MakeTimer(65);
  t.object().SetActive(true);
  Frames(1);
  EXPECT_EQ(Shown(t), "5") << "(64.98 + 1) mod 60";
  // After 331 frames 5.52 s have gone and 59.48 s are left; adding 1 gives 60.48, which wraps to
  // 0.48 and shows as "0". A second later 58.48 + 1 = 59.48 shows as "59".
  Frames(60 * 5 + 30);
  EXPECT_EQ(Shown(t), "0");
  Frames(60);
  EXPECT_EQ(Shown(t), "59");
  // Empties the log so that the check below sees just the lines of the final stretch. The 58.48 s
  // still left run out within the 3600 frames that follow.
  engine::Log::Drain();
  Frames(60 * 60);
  EXPECT_FALSE(t.TimerOn);
  EXPECT_FLOAT_EQ(t.TimeLeft, 0);
  EXPECT_THAT(engine::Log::Drain(), ElementsAre("Time is UP!"));

  // Throws away the ticks of the run so far; otherwise they would be taken for ticks after the
  // end.
  Cues();
  Frames(120);
  EXPECT_TRUE(Cues().empty()) << "the clock stopped ticking";
  // Hiding and showing switches TimerOn back on but leaves TimeLeft at zero, so the next frame
  // finds no time left and ends the countdown again.
  t.object().SetActive(false);
  t.object().SetActive(true);
  EXPECT_TRUE(t.TimerOn);
  Frames(1);
  EXPECT_FALSE(t.TimerOn) << "shown again at zero, it ends at once";
}

TEST_F(Effects, TheCountdownTicksOncePerSecond) {
  TimerScript& t = MakeTimer(10);
  t.object().SetActive(true);
  Frames(1);
  EXPECT_EQ(Cues().size(), 1u);
  // Reading the cues also empties them, so the next count covers new ticks alone. Frame 180 closes
  // the third second, and the tick due at three seconds has not sounded by then.
  Frames(179);
  EXPECT_EQ(Cues().size(), 2u) << "one more at one second and at two";
}

TEST_F(Effects, ABlinkWithBothDelaysZeroTogglesEveryFrame) {
  engine::GameObject& o = Make("Eyelid");
  o.SetActive(false);
  // Half alpha differs from both blink values, and red differs from white, so neither result can
  // pass just because the sprite was left untouched.
  o.Add<engine::SpriteRenderer>().color = {1, 0, 0, 0.5f};
  auto& blink = o.AddBehaviour<BlinkEffectSprite_F_Live>();
  blink.EyesOn_TimeDelay = blink.EyesOff_TimeDelay = 0;
  o.SetActive(true);
  std::vector<float> alphas;
  for (int i = 0; i < 4; ++i) {
    // Alpha is read before each step, so the first sample is taken right after showing, with no
    // frame run. The eyelid must therefore already be at 0 when it appears.
    alphas.push_back(o.sprite()->color.a);
    Frames(1);
  }
  EXPECT_THAT(alphas, ElementsAre(0, 1, 0, 1));
  const engine::Color c = o.sprite()->color;  // red to begin with
  EXPECT_EQ((std::vector<float>{c.r, c.g, c.b}), (std::vector<float>{1, 1, 1})) << "the tint is replaced by white";
}

TEST_F(Effects, SpinTurnsClockwiseAt65DegreesASecondAndTheFlareTurnsOnAllAxes) {
  engine::GameObject& spinner = Make("Spinner");
  spinner.AddBehaviour<RotationAnim>();
  Frames(60);
  // Sixty steps of 1/60 s at 65 degrees a second give 65 degrees, negative because clockwise
  // lowers z. One frame turns about 1.08 degrees, so the 0.5 tolerance still catches a missed or
  // extra frame.
  EXPECT_NEAR(spinner.local_rotation().z, -65, 0.5f);
  engine::GameObject& flare = Make("Flare");
  flare.AddBehaviour<RotateFlareHolder>();
  Frames(1);
  EXPECT_NE(flare.local_rotation(), engine::Vec3{});
}

TEST_F(Effects, TheShakeStartsAfterItsDelayEveryTimeItIsShown) {
  engine::GameObject& o = Make("Rotten");
  o.AddBehaviour<ShakeEffect_F_Live>();
  // After 89 frames, or 1.48 s, the object must not have moved at all; after 99 frames, or 1.65 s,
  // it must be turned. The delay has to end between these two points.
  Frames(89);
  EXPECT_FLOAT_EQ(o.local_rotation().z, 0);
  Frames(10);
  EXPECT_NE(o.local_rotation().z, 0);
  o.SetActive(false);
  o.SetActive(true);  // a fresh shake replaces the running one
  // A shake left running when the object was hidden would make this count 2.
  EXPECT_EQ(world.tweens().running(), 1u);
}

TEST_F(Effects, TheTabSwitchShowsOnePanelAndItsHighlight) {
  engine::GameObject& host = Make("Shop");
  ShopPanel_F_Live& tabs = host.AddBehaviour<ShopPanel_F_Live>();
  // Panels and tab heads are parallel lists matched by index, and each head carries its highlight
  // as child 0. None is hidden beforehand, so the click has to switch the others off as well as
  // keep its own on.
  for (int i = 0; i < 3; ++i) {
    tabs.panels.emplace_back(&Make("Panel" + std::to_string(i)));
    engine::GameObject& head = Make("Tab" + std::to_string(i));
    Make("Highlight", &head);
    tabs.clickedGameObjects.emplace_back(&head);
  }
  tabs.itemsClicked(1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tabs.panels[i]->active_self(), i == 1);
    EXPECT_EQ(tabs.clickedGameObjects[i]->child(0)->active_self(), i == 1);
  }
}

TEST_F(Effects, RelaysPlayTheirSoundsOnceAndIgnoreTheOtherSidesEvents) {
  MakeSoundHolder();
  engine::GameObject& factory = Make("FactoryClip");
  factory.AddBehaviour<ObjectAnimationCompleted_F_Live>();
  engine::GameObject& shop = Make("ShopClip");
  shop.AddBehaviour<ObjectAnimationCompleted>();
  // Clears whatever was played during set-up, so the final list holds just the cues of the five
  // calls below.
  Cues();
  // Call gives 1 for a method that answered, whether or not it made a sound. The sounds are
  // therefore checked apart, and five answered calls leave three cues.
  EXPECT_EQ(factory.Call("PourSound"), 1);
  EXPECT_EQ(shop.Call("ScissorSound"), 1);
  EXPECT_EQ(shop.Call("PlayMachineSound"), 1);
  EXPECT_EQ(factory.Call("MilkBottleCap_AnimCompleted"), 1) << "answered, doing nothing";
  EXPECT_EQ(shop.Call("FruitAnimationCompleted"), 1);
  EXPECT_THAT(Cues(), ElementsAre("CookingSounds/35", "CookingSounds/40", "CookingSounds/30"));
}

TEST_F(Effects, AnAnimationEventReachesTheRelayExactlyOncePerPass) {
  MakeSoundHolder();
  engine::GameObject& jug = Make("Jug");
  jug.AddBehaviour<ObjectAnimationCompleted_F_Live>();
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->length = 1;
  clip->loop = true;
  // Both events lie well inside the one second loop, so small rounding at the end of a pass cannot
  // move them into the next one. The second event has no cue, so the pour sound stays alone in the
  // list.
  clip->events = {{0.5f, engine::Name("PourSound"), {}}, {0.75f, engine::Name("UnBakedDough_1_AnimationCompleted"), {}}};
  engine::Animator& a = jug.AddAnimator();
  a.AddState({engine::Name("Pour"), clip, 1, {}});
  a.Play(engine::Name("Pour"));
  Cues();
  Frames(60);
  EXPECT_THAT(Cues(), ElementsAre("CookingSounds/35"));
  // Two more seconds make two more passes, and each adds one cue; the cue of the first pass was
  // already drained above.
  Frames(120);
  EXPECT_THAT(Cues(), ElementsAre("CookingSounds/35", "CookingSounds/35"));
}

}  // namespace
}  // namespace game::testing
