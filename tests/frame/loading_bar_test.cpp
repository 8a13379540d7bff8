// The loading bar: its fill time, its reuse, and how each side asks for the next scene.
#include "frame/loading_bar.h"
#include "frame/menus.h"
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

class Loading : public FrameTest {
 protected:
  // Works for the bars of both sides. The bar and its next object come back hidden, so a test can
  // change speed, scene or target before showing the bar; next_out may be null when the test has
  // no use for the next object.
  template <class Bar>
  Bar& MakeBar(engine::GameObject** next_out = nullptr) {
    engine::GameObject& screen = Make("Loading");
    screen.SetActive(false);
    screen.Add<engine::ScreenImage>();
    Bar& bar = screen.AddBehaviour<Bar>();
    bar.imageComp = engine::ComponentRef<engine::ScreenImage>(&screen);
    engine::GameObject& next = Make("NextMode");
    next.SetActive(false);
    bar.Active_NextObject = engine::ObjectRef(&next);
    if (next_out) *next_out = &next;
    return bar;
  }
  // Reads the fill from the image, which is what the player sees, and not the bar's own count.
  float Fill(LoadingBar& bar) { return bar.imageComp->fill(); }
};

TEST_F(Loading, FillsInTenSecondsThenShowsTheNextObjectAndHidesItselfAndCanBeReused) {
  engine::GameObject* next = nullptr;
  LoadingScript_F_Live& bar = MakeBar<LoadingScript_F_Live>(&next);
  bar.object().SetActive(true);
  // 300 frames are 5 s of the ten, so half the bar. Frame 600 fills it, and frame 601 does the
  // hand-off.
  Frames(300);
  EXPECT_NEAR(Fill(bar), 0.5f, 1e-3);
  Frames(300);
  EXPECT_FLOAT_EQ(Fill(bar), 1.0f) << "full after ten seconds";
  EXPECT_FALSE(next->live()) << "the frame that fills it does nothing else";
  Frames(1);
  EXPECT_TRUE(next->live());
  EXPECT_FALSE(bar.object().live());

  next->SetActive(false);
  bar.object().SetActive(true);
  EXPECT_FLOAT_EQ(Fill(bar), 0.0f) << "shown again, it starts from empty";
  // A full 601 frames are needed again, which shows that the second run begins at zero and repeats
  // the hand-off as well as the filling.
  Frames(601);
  EXPECT_TRUE(next->live());
}


// The next object is shown while the bar is still up: the screen is never left empty.
class SeesTheBar : public engine::Behaviour {
  ENGINE_CLASS(SeesTheBar)
 public:
  engine::ObjectRef bar;
  bool bar_was_up = false;
  // Records the state at the very moment of being shown, because by the end of the frame the bar
  // is hidden and the order could no longer be seen. An unset reference counts as no bar.
  void OnShown() override { bar_was_up = bar && bar->live(); }
};
ENGINE_DEFINE_CLASS(SeesTheBar, engine::Behaviour, c) {}

TEST_F(Loading, TheNextObjectIsShownBeforeTheBarHidesItself) {
  engine::GameObject* next = nullptr;
  LoadingScript_F_Live& bar = MakeBar<LoadingScript_F_Live>(&next);
  next->AddBehaviour<SeesTheBar>().bar = engine::ObjectRef(&bar.object());
  bar.object().SetActive(true);
  Frames(601);
  ASSERT_TRUE(next->live());
  EXPECT_TRUE(next->GetBehaviour<SeesTheBar>()->bar_was_up);
  EXPECT_FALSE(bar.object().live());
}

TEST_F(Loading, ABarWithoutAnImageOrWithATinySpeedStillTakesItsTime) {
  // The expected fill is speed times seconds: 0.1 for 5 s gives 0.5, and 1e-4 for 10 s and 100 s
  // gives 1e-3 and 1e-2. At the tiny speed one frame adds about 1.7e-6.
  const struct {
    bool image;
    float speed;
    int frames;        // frames shown
    bool handed_off;
    double filled;     // the bar's own fill after those frames
  } cases[] = {
      {false, 0.1f, 300, false, 0.5},     // no image to read a fill from: it still counts
      {false, 0.1f, 601, true, 1.0},
      {true, 1e-4f, 600, false, 1e-3},    // each frame adds less than a hair, and it still moves
      {true, 1e-4f, 6000, false, 1e-2},
  };
  for (const auto& c : cases) {
    engine::GameObject* next = nullptr;
    LoadingScript& bar = MakeBar<LoadingScript>(&next);
    if (!c.image) bar.imageComp = {};
    bar.speed = c.speed;
    bar.object().SetActive(true);
    Frames(c.frames);
    EXPECT_EQ(next->live(), c.handed_off) << c.image << " " << c.speed << " " << c.frames;
    // The tolerance is a thousandth of the expected value, so the slow cases are held as tightly
    // as the fast ones. A fixed 1e-3 would let a bar pass that had not moved at all.
    EXPECT_NEAR(bar.filled(), c.filled, c.filled * 1e-3) << c.image << " " << c.speed << " " << c.frames;
    if (c.image) {
      EXPECT_NEAR(Fill(bar), c.filled, c.filled * 1e-3);
    }
    // Removes this round's bar and next object and runs a frame, before the next round makes its
    // own under the same names.
    bar.object().Destroy();
    next->Destroy();
    Frames(1);
  }
}

TEST_F(Loading, ABarWithSpeedZeroNeverHandsOff) {
  engine::GameObject* next = nullptr;
  LoadingScript& bar = MakeBar<LoadingScript>(&next);
  bar.speed = 0;
  bar.object().SetActive(true);
  // 2000 frames are over 33 s, more than three times what the usual speed needs to fill the bar.
  Frames(2000);
  EXPECT_FLOAT_EQ(Fill(bar), 0.0f);
  EXPECT_FALSE(next->live());
}

TEST_F(Loading, TheMenuBarAsksForItsSceneEveryFrameAndTheFactoryBarOnlyOnce) {
  LoadingScript& menu = MakeBar<LoadingScript>();
  menu.LoadNextScene = "Nowhere";
  menu.object().SetActive(true);
  // The bar is full at frame 600 and asks on each of the five frames after it. The loader knows no
  // scene, so nothing replaces the bar and it goes on asking.
  Frames(600 + 5);
  EXPECT_EQ(loader.requests.size(), 5u);

  loader.requests.clear();
  // Hides the menu bar, which would otherwise go on adding requests to the factory bar's count.
  menu.object().SetActive(false);
  LoadingScript_F_Live& factory = MakeBar<LoadingScript_F_Live>();
  factory.LoadNextScene = "Nowhere";
  factory.object().SetActive(true);
  Frames(605);
  factory.object().SetActive(false);
  // Showing the bar again restarts the filling, and the 605 frames fill it a second time. The
  // oneTime flag outlives the hiding, so the second full bar asks for nothing.
  factory.object().SetActive(true);
  Frames(605);
  EXPECT_EQ(loader.requests.size(), 1u) << "once per loading object, even when shown again";
  EXPECT_TRUE(factory.oneTime);
}

TEST_F(Loading, AMissingSceneIsReportedOnceAndTheBarWaits) {
  LoadingScript& menu = MakeBar<LoadingScript>();
  menu.LoadNextScene = "09_IceCreamShoping";
  menu.object().SetActive(true);
  engine::Log::Drain();
  // Leaves the bar full for about a hundred frames, asking on each one, yet the log must hold a
  // single line.
  Frames(700);
  const auto lines = engine::Log::Drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("09_IceCreamShoping"), std::string::npos);
  EXPECT_TRUE(menu.object().live());
}

TEST_F(Loading, ChangingTheTargetsWhileFillingTakesEffectWhenFull) {
  engine::GameObject* first = nullptr;
  LoadingScript_F_Live& bar = MakeBar<LoadingScript_F_Live>(&first);
  bar.object().SetActive(true);
  Frames(300);
  engine::GameObject& second = Make("Other");
  second.SetActive(false);
  // The target is swapped halfway. 300 and 301 frames add up to the hand-off frame, which must use
  // the reference as it stands then and not the one held when the bar was shown.
  bar.Active_NextObject = engine::ObjectRef(&second);
  Frames(301);
  EXPECT_FALSE(first->live());
  EXPECT_TRUE(second.live());
}

TEST_F(Loading, TheBranchButtonsLogAndPointTheBarAtTheirSupermarket) {
  LoadingScript& bar = MakeBar<LoadingScript>();
  engine::GameObject& menu = Make("ModeSelection");
  ModeSelection& selection = menu.AddBehaviour<ModeSelection>();
  selection.LoadingObj = engine::ObjectRef(&bar.object());
  engine::Log::Drain();

  selection.PanCake_ButtonClicked();
  EXPECT_TRUE(bar.object().live());
  EXPECT_EQ(bar.LoadNextScene, "10_PanCakeShopping");
  // The button also empties the next object, so the bar is left with a scene to load and no object
  // to show.
  EXPECT_FALSE(bar.Active_NextObject);
  selection.IceCream_ButtonClicked();
  EXPECT_EQ(bar.LoadNextScene, "09_IceCreamShopping");
  EXPECT_THAT(engine::Log::Drain(), ElementsAre("PanCake_ButtonClicked", "IceCream_ButtonClicked"));
  // Frame 601 is the first that asks, so exactly one request is expected. It names the scene of
  // the last button, as the second press replaced the first before any frame ran.
  Frames(601);
  EXPECT_THAT(loader.requests, ElementsAre("09_IceCreamShopping"));
}

}  // namespace
}  // namespace game::testing
