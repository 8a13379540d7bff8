// The knife of the fruit popup: its drag, delivered once per drag strictly inside the cutting
// zone, and the cuts that its animation's strokes make.
#include "factory/fruit_cuts.h"
#include "factory/fruit_cutting_drag_script.h"
#include "tests/factory/fruit_world.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Starts each test with fruit 1 chosen and the knife ready to be dragged. The drag behaviour is
// added by a direct call to the popup, not by waiting for the scene to ask for it.
class FruitKnife : public FruitPopupTest {
 protected:
  void SetUp() override {
    Open();
    Choose(1);
    // Two seconds outlast the knife's 0.5 s slide and the spoken fruit name, which comes about 1.5
    // s after the choice. The knife is then at rest and the name's cue can be discarded below.
    Seconds(2);
    popup->AddDragScript_Knife();
    Frames(1);
    Cues();
    Sparkles();
  }
  // A removed behaviour may still be in the object's list, so the count skips those and gives only
  // the drags that can still act.
  int Drags() const {
    int n = 0;
    for (const auto& b : knife->behaviours())
      if (!b->removed() && b->class_info().IsA(FruitCutting_DragScript::StaticClass())) ++n;
    return n;
  }
};

TEST_F(FruitKnife, ReleasedOutsideTheZoneItGoesBackWithItsHints) {
  popup->AddDragScript_Knife();  // asked twice, the knife still has one drag
  Frames(1);
  EXPECT_EQ(Drags(), 1);
  // Read after the slide has ended, so home is the place where the knife came to rest in its
  // group.
  const engine::Vec3 home = knife->local_position();
  Press(knife->position());
  EXPECT_FALSE(knife_hint->active_self());
  EXPECT_TRUE(zone_hint->active_self());
  // The zone is 3 by 3 around the origin, so it spans -1.5 to 1.5 on both axes and (3, 3) lies
  // outside.
  Move({3, 3, 0});
  Release({3, 3, 0});
  EXPECT_NEAR(knife->local_position().x, home.x, 1e-3);
  EXPECT_NEAR(knife->local_position().y, home.y, 1e-3);
  EXPECT_TRUE(knife_hint->active_self());
  EXPECT_FALSE(zone_hint->active_self());
  EXPECT_EQ(knife->sprite()->sorting_order, 30) << "the knife keeps its draw order";
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/12"));
}

TEST_F(FruitKnife, OnTheZonesEdgeNothingHappensInsideTheKnifeCutsAndCanBeGivenANewDrag) {
  Press(knife->position());
  // At x 1.5 the knife is exactly on the edge and keeps its drag. At 1.49 it is inside and is
  // delivered during the move, without waiting for the release.
  Move({1.5f, 0, 0});
  EXPECT_EQ(Drags(), 1);
  Move({1.49f, 0, 0});
  EXPECT_EQ(Drags(), 0);
  EXPECT_NE(knife->collider(), nullptr) << "the collider stays";
  EXPECT_FALSE(GameManager_F_Live::Knife_FruitCutting_Dragged) << "the knife sets no flag";
  EXPECT_TRUE(knife->animator()->enabled());
  // Fruit 1 was chosen, so the animation is entry 0 of FruitAnimations_Names.
  EXPECT_EQ(knife->animator()->state(), engine::Name("CutFruit1"));
  EXPECT_FALSE(knife_hint->active_self());
  EXPECT_FALSE(zone_hint->active_self());
  EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/23", "Buttons/17"));
  // The finger is still down after the delivery. With the drag removed, the knife must stay at x
  // 1.49 while the finger goes on to -3.
  Move({-3, 3, 0});
  Release({-3, 3, 0});
  EXPECT_NEAR(knife->position().x, 1.49f, 1e-3) << "it no longer follows the finger";

  popup->AddDragScript_Knife();
  Frames(1);
  Press(knife->position());
  // The knife still lies inside the zone from the first delivery, so the second drag takes it out
  // and then brings it back in.
  Move({-4, -4, 0});
  Move({0.5f, 0.5f, 0});
  EXPECT_EQ(Drags(), 0) << "a later fruit can be cut with the same knife";
}

TEST_F(FruitKnife, TheStrokesOfTheFirstFruitsAnimationCutItAndItsEndSendsTheKnifeAway) {
  Press(knife->position());
  Move({0, 0, 0});
  // Drops the pick-up and delivery cues, leaving only the sounds of the strokes.
  Cues();
  // The animation has events at 0.3, 0.6 and 1 s. The checks come just after each one, at 0.35,
  // 0.65 and 1.05 s.
  Seconds(0.35f);
  EXPECT_THAT(Cues(), ElementsAre("FruitSounds/6"));
  EXPECT_TRUE(Restarted(piece[0][0], "Move_Piece"));
  EXPECT_FALSE(Restarted(piece[0][0], "PlayAnim"));
  EXPECT_THAT(Sparkles(), ElementsAre("FruitSparkle_0"));
  Seconds(0.3f);
  EXPECT_THAT(Cues(), ElementsAre("FruitSounds/6"));
  EXPECT_TRUE(Restarted(piece[0][2], "PlayAnim"));
  EXPECT_THAT(Sparkles(), ElementsAre("FruitSparkle_1"));
  Seconds(0.4f);
  EXPECT_FALSE(knife->animator()->enabled());
  EXPECT_TRUE(Restarted(fruit[0], "MoveOutside_AfterCutting"));
  EXPECT_TRUE(Restarted(knife_group, "MoveOut_KnifeOBJ"));
}

// The numbers are indexes into the fruit's four pieces. A piece found in none of the lists must
// not start any of its tweens.
struct CutCase {
  const char* event;
  std::vector<int> full;  // pieces with all three tweens
  std::vector<int> turn;  // pieces that only turn and move
  std::vector<int> play;  // pieces that only play
  const char* sparkle;    // nullptr: none
};

class FruitKnifeCuts : public FruitKnife, public ::testing::WithParamInterface<CutCase> {};

TEST_P(FruitKnifeCuts, EachCutMovesItsOwnPiecesAndSparkle) {
  const CutCase& c = GetParam();
  // Sends the event straight to the knife's relay, so no animation time passes. Fruit 1 stays the
  // chosen fruit even for events such as AnimateFruit6_Piece2, which is why piece[0] is checked
  // throughout.
  Relay(c.event);
  auto in = [](const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); };
  for (int k = 0; k < 4; ++k) {
    // Turning and moving go together, while playing is separate. For AnimateFruit5_Piece1, piece 3
    // does all three, piece 2 only plays, and pieces 0 and 1 stay still.
    const bool turns = in(c.full, k) || in(c.turn, k);
    EXPECT_EQ(Restarted(piece[0][k], "Rotate_Piece"), turns) << k;
    EXPECT_EQ(Restarted(piece[0][k], "Move_Piece"), turns) << k;
    EXPECT_EQ(Restarted(piece[0][k], "PlayAnim"), in(c.full, k) || in(c.play, k)) << k;
  }
  EXPECT_THAT(Cues(), ElementsAre("FruitSounds/6"));
  const std::vector<std::string> sparkles = Sparkles();
  if (c.sparkle) {
    EXPECT_THAT(sparkles, ElementsAre(c.sparkle));
  } else {
    EXPECT_THAT(sparkles, IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    FruitKnife, FruitKnifeCuts,
    ::testing::Values(CutCase{"AnimateFruit_Piece1", {}, {0}, {}, "FruitSparkle_0"},
                      CutCase{"AnimateFruit_Piece2", {1, 2}, {}, {}, "FruitSparkle_1"},
                      CutCase{"AnimateFruit2_Piece3", {2, 3}, {}, {}, "FruitSparkle_2"},
                      CutCase{"AnimateFruit4_Piece2", {1}, {}, {}, "FruitSparkle_1"},
                      CutCase{"AnimateFruit5_Piece1", {3}, {}, {2}, "FruitSparkle_0"},
                      CutCase{"AnimateFruit5_Piece3", {0}, {}, {1}, nullptr},
                      CutCase{"AnimateFruit6_Piece2", {0}, {}, {1}, "FruitSparkle_1"}));

TEST_F(FruitKnife, EveryCutEventOfTheRelayReachesThePopup) {
  // Guards the loop below: a shortened table would otherwise pass with fewer events tried.
  ASSERT_EQ(FruitCuts().size(), 15u);
  for (const FruitCut& cut : FruitCuts()) {
    // Each event must give exactly one cut sound. An event that the relay doesn't pass on leaves
    // the list empty, and the failure names it.
    Relay(cut.event);
    EXPECT_THAT(Cues(), ElementsAre("FruitSounds/6")) << cut.event;
  }
}

// Built on FruitPopupTest because the SetUp of FruitKnife already chooses a fruit. The sound
// doesn't depend on the choice, but pieces and sparkles do.
TEST_F(FruitPopupTest, ACutBeforeAnyFruitWasChosenOnlySoundsAndIsLogged) {
  Open();
  Relay("AnimateFruit3_Piece2");
  EXPECT_THAT(Cues(), ElementsAre("FruitSounds/6"));
  EXPECT_THAT(Sparkles(), IsEmpty());
  EXPECT_THAT(LogLines(), Contains(HasSubstr("before a fruit was chosen")));
}

}  // namespace
}  // namespace game::testing
