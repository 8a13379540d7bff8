// The loading bar: its fill time, its reuse, and how each side asks for the next scene.
#include "frame/loading_bar.h"
#include "frame/menus.h"
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

class Loading : public FrameTest {
 protected:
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
  float Fill(LoadingBar& bar) { return bar.imageComp->fill(); }
};

TEST_F(Loading, FillsInTenSecondsThenShowsTheNextObjectAndHidesItselfAndCanBeReused) {
  engine::GameObject* next = nullptr;
  LoadingScript_F_Live& bar = MakeBar<LoadingScript_F_Live>(&next);
  bar.object().SetActive(true);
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
  Frames(601);
  EXPECT_TRUE(next->live());
}


TEST_F(Loading, ABarWithSpeedZeroNeverHandsOff) {
  engine::GameObject* next = nullptr;
  LoadingScript& bar = MakeBar<LoadingScript>(&next);
  bar.speed = 0;
  bar.object().SetActive(true);
  Frames(2000);
  EXPECT_FLOAT_EQ(Fill(bar), 0.0f);
  EXPECT_FALSE(next->live());
}

TEST_F(Loading, TheMenuBarAsksForItsSceneEveryFrameAndTheFactoryBarOnlyOnce) {
  LoadingScript& menu = MakeBar<LoadingScript>();
  menu.LoadNextScene = "Nowhere";
  menu.object().SetActive(true);
  Frames(600 + 5);
  EXPECT_EQ(loader.requests.size(), 5u);

  loader.requests.clear();
  menu.object().SetActive(false);
  LoadingScript_F_Live& factory = MakeBar<LoadingScript_F_Live>();
  factory.LoadNextScene = "Nowhere";
  factory.object().SetActive(true);
  Frames(605);
  factory.object().SetActive(false);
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
  EXPECT_FALSE(bar.Active_NextObject);
  selection.IceCream_ButtonClicked();
  EXPECT_EQ(bar.LoadNextScene, "09_IceCreamShopping");
  EXPECT_THAT(engine::Log::Drain(), ElementsAre("PanCake_ButtonClicked", "IceCream_ButtonClicked"));
  Frames(601);
  EXPECT_THAT(loader.requests, ElementsAre("09_IceCreamShopping"));
}

}  // namespace
}  // namespace game::testing
