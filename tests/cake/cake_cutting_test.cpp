// Cake cutting: the cake of the saved shape on the saved tray, the knife onto the cake, the
// cutting animation of that shape and its events through the relay, and Next to the creams.
#include <string>

#include "cake/cake_cutting_mode.h"
#include "cake/cake_mode_drags.h"
#include "platform/engine/animation.h"
#include "platform/engine/prefs_store.h"
#include "tests/cake/cake_mode_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using G = GameManager_F_Live;

// Builds a cutting scene, starts the mode and drops the knife on the cake. The saved shape picks
// the whole cake, its two pieces, its place and the cutting state, while the saved tray picks the
// tray sprite. A good drop fixes the knife in place and plays that state, whose timed events drive
// the rest: they slide the pieces apart, lower the cake and at the end show Next. Both choices
// must be saved before Build, because the mode has applied them by the time it returns.
class Cutting : public CakeModeTest {
 protected:
  void Build() {
    CakeCuttingMode& mode = Begin<CakeCuttingMode, CakeCuttingMode_DragScript>(2);
    // The three states share one set of events. Piece 1 moves at 0.5 seconds, piece 2 at 1.0, the
    // cake goes down at 1.2, and the last event falls on the end of the 2 second cut.
    AddRelayedStates(*tool, {"KinfrCutingAnim_BakedCake", "KinfrCutingAnim_HeartBakedCake", "KinfrCutingAnim_StarBakedCake"},
                     2, {{0.5f, "Animate_BakedCake_1"}, {1.0f, "Animate_BakedCake_2"},
                         {1.2f, "AnimateBakedCakeDown_CakeCuttingMode"}, {2.0f, "KnifeAnimationCompleted"}});
    engine::Value cake_parts = Parts("CakePart", 4);
    // CakePart0 takes the down and up tweens, 2 and 3 are the pieces with a move and a turn each,
    // and 1, the whole cake, gets none.
    AddSceneTweens(*Part(0), {"AnimateBakedCake_Down", "AnimateBakedCake_UP"});
    AddSceneTweens(*Part(2), {"Move_BakedCake_1", "Rotate_BakedCake_1"});
    AddSceneTweens(*Part(3), {"Move_BakedCake_2", "Rotate_BakedCake_2"});
    AddSceneTweens(*next, {"MoveOut_NextButton"});
    engine::Value trays = Parts("Tray", 2);
    // Stands outside the mode's root, so it survives when a test destroys the root and builds
    // again. Making it just once keeps a single object under that name.
    if (!world.Find("Creams")) Make("Creams").SetActive(false);
    Bind(mode, {{"Knife_Objs", {"Mode/Tool"}},
                {"Cake_Objs", cake_parts},
                {"RoundBakedCakeFull_Sprites", Ids("round", 2)},
                {"RoundBakedCake_1_Sprites", Ids("round_piece1", 2)},
                {"RoundBakedCake_2_Sprites", Ids("round_piece2", 2)},
                {"HeartBakedCakeFull_Sprites", Ids("heart", 2)},
                {"HeartBakedCake_1_Sprites", Ids("heart_piece1", 2)},
                {"HeartBakedCake_2_Sprites", Ids("heart_piece2", 2)},
                {"StarBakedCakeFull_Sprites", Ids("star", 2)},
                {"StarBakedCake_1_Sprites", Ids("star_piece1", 2)},
                {"StarBakedCake_2_Sprites", Ids("star_piece2", 2)},
                {"Tray_Objs", trays},
                {"TraySprites", Ids("tray", 3)},
                {"NextMode", "Creams"}});
    Start();
  }
  engine::GameObject* Part(int i) { return world.Find("Mode/CakePart" + std::to_string(i)); }
  // The second of the two tray objects is the one that shows the saved tray's sprite.
  engine::GameObject* Tray() { return world.Find("Mode/Tray1"); }
};

TEST_F(Cutting, TheCakeItsPiecesTheTrayAndTheKnifesCutFollowTheSavedChoices) {
  struct Case {
    int shape, tray;
    engine::Vec3 cake_at;
    const char *full, *piece1, *piece2, *tray_sprite, *cut;
  };
  // Saved trays count from 0 and sprite names from 1, so tray 2 expects "tray_3". Tray 9 is past
  // the three sprites and shape 3 past the three shapes.
  const Case cases[] = {
      {0, 0, {-0.2f, -0.4f, 0}, "round_2", "round_piece1_2", "round_piece2_2", "tray_1", "KinfrCutingAnim_BakedCake"},
      {1, 2, {0.07f, -0.57f, 0}, "heart_2", "heart_piece1_2", "heart_piece2_2", "tray_3",
       "KinfrCutingAnim_HeartBakedCake"},
      {2, 1, {0.3f, 0, 0}, "star_2", "star_piece1_2", "star_piece2_2", "tray_2", "KinfrCutingAnim_StarBakedCake"},
      // Saved values the lists lack count as the first: a round cake on the first tray, still cut.
      {3, 9, {-0.2f, -0.4f, 0}, "round_2", "round_piece1_2", "round_piece2_2", "tray_1", "KinfrCutingAnim_BakedCake"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    prefs.SetInt("CurrentShapeSelected_IceCream", c.shape);
    prefs.SetInt("CurrentTraySelected_IceCream", c.tray);
    Build();
    EXPECT_FALSE(G::Item_1_Dragged);
    EXPECT_EQ(Part(1)->local_position(), c.cake_at);
    EXPECT_EQ(SpriteOf(Part(1)), c.full);
    EXPECT_EQ(SpriteOf(Part(2)), c.piece1);
    EXPECT_EQ(SpriteOf(Part(3)), c.piece2);
    EXPECT_EQ(SpriteOf(Tray()), c.tray_sprite);
    // The cutting state can be checked only after the drop, which is what turns the knife's
    // animator on.
    Drag(kToolHome, kOnCake);
    EXPECT_TRUE(tool->animator()->enabled());
    EXPECT_EQ(tool->animator()->state(), engine::Name(c.cut));
    root->Destroy();
    Frames(1);
    hints.clear();
  }
}

TEST_F(Cutting, AKnifeReleasedOverTheEdgeGoesBackAtOrder61AndOnTheCakeItCutsOnce) {
  Build();
  Press(kToolHome);
  EXPECT_EQ(OrderOf(tool), 100);
  EXPECT_TRUE(Shown(hints[1]));
  Move(kOverCakeEdge);
  Release(kOverCakeEdge);
  EXPECT_EQ(tool->position(), kToolHome);
  // Held, the knife is at 100; a failed drop must bring back both its place and its resting order.
  EXPECT_EQ(OrderOf(tool), 61);
  EXPECT_TRUE(Shown(hints[0]));
  EXPECT_FALSE(Shown(hints[1]));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/12"));

  Drag(kToolHome, kOnCake);
  // The knife does not stay where the finger let go: a good drop sets it to a fixed place within
  // its parent.
  EXPECT_EQ(tool->local_position(), (engine::Vec3{3.2f, 0.5f, 0}));
  EXPECT_EQ(tool->collider(), nullptr);
  // With the collider and the drag script both gone, the knife cannot be picked up for a second
  // cut.
  EXPECT_EQ(tool->GetBehaviour<CakeCuttingMode_DragScript>(), nullptr);
  EXPECT_FALSE(Shown(hints[0]) || Shown(hints[1]));
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "ParticlesSounds/7"));
  EXPECT_THAT(Sparkles(), ElementsAre("Task5"));
}

TEST_F(Cutting, TheCutsEventsSlideThePiecesAwayAndItsEndShowsNextWhichLeadsToTheCreams) {
  Build();
  PickerFakeAds& ads = MakeAds();
  MakePresenter();
  // The starting state, without which finding the whole cake hidden after the cut would prove
  // nothing.
  EXPECT_TRUE(Part(1)->sprite()->enabled);
  Drag(kToolHome, kOnCake);
  // The waits add up to 0.6, 1.3 and 2.1 seconds. The first passes the event at 0.5, the second
  // those at 1.0 and 1.2, and the third the end at 2.0.
  Seconds(0.6f);
  EXPECT_TRUE(TweenPlaying(Part(2), "Move_BakedCake_1") && TweenPlaying(Part(2), "Rotate_BakedCake_1"));
  EXPECT_FALSE(Part(1)->sprite()->enabled) << "once cut, the whole cake gives way to its two pieces";
  // Its event is at 1.0, so at 0.6 the second piece must still be at rest.
  EXPECT_FALSE(TweenPlaying(Part(3), "Move_BakedCake_2"));
  Seconds(0.7f);
  EXPECT_TRUE(TweenPlaying(Part(3), "Move_BakedCake_2") && TweenPlaying(Part(3), "Rotate_BakedCake_2"));
  EXPECT_TRUE(TweenPlaying(Part(0), "AnimateBakedCake_Down"));
  EXPECT_FALSE(Shown(next));
  Seconds(0.8f);
  EXPECT_TRUE(Shown(next));
  EXPECT_FALSE(tool->animator()->enabled());

  // Gives Next something to lose, so that being untouchable after the click means the click did
  // it.
  next->Add<engine::BoxCollider>();
  root->Call("NextButtonClicked");
  EXPECT_THAT(ads.asked, ElementsAre("interstitial"));
  EXPECT_THAT(Events(), ElementsAre("interstitial Ad is Called "));
  EXPECT_FALSE(Touchable(next));
  EXPECT_FALSE(root->active_self());
  EXPECT_TRUE(Shown(world.Find("Creams")));
}

}  // namespace
}  // namespace game::testing
