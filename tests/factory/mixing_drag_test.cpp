// The mixing mode's start and its five drag items: raised while held, put back on release,
// delivered once each, strictly inside the bowl's zone.
#include "factory/mixing_mode_drag_f_live.h"
#include "tests/factory/mixing_world.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Compares local positions axis by axis with a small tolerance, because dragging and returning
// leave rounding errors. The object's name in the message tells which item of a loop failed.
void ExpectAt(const engine::GameObject& o, engine::Vec3 at) {
  EXPECT_NEAR(o.local_position().x, at.x, 1e-3) << o.name();
  EXPECT_NEAR(o.local_position().y, at.y, 1e-3) << o.name();
  EXPECT_NEAR(o.local_position().z, at.z, 1e-3) << o.name();
}

TEST_F(MixingTest, StartClearsTheFlagsAndFruitAndDressesTheBowlChosenInThePicker) {
  for (bool* flag : {&GameManager_F_Live::Item_1_Dragged, &GameManager_F_Live::Item_3_Dragged,
                     &GameManager_F_Live::Item_5_Dragged})
    *flag = true;
  GameManager_F_Live::FruitSelected_IceCreamMakng = 3;  // left over from an earlier play-through
  // The saved bowl counts from 0, so 2 has to give the third back and front sprites.
  prefs.SetInt("CurrentBowlSelected_IceCream", 2);
  StartMode();
  EXPECT_FALSE(GameManager_F_Live::Item_1_Dragged || GameManager_F_Live::Item_2_Dragged ||
               GameManager_F_Live::Item_3_Dragged || GameManager_F_Live::Item_4_Dragged ||
               GameManager_F_Live::Item_5_Dragged);
  // Fruit numbers count from 1, and 1 is the value that holds until the picker sets another.
  EXPECT_EQ(GameManager_F_Live::FruitSelected_IceCreamMakng, 1);
  EXPECT_EQ(bowl_back->sprite()->sprite, engine::Name("bowl_back_3"));
  EXPECT_EQ(bowl_front->sprite()->sprite, engine::Name("bowl_front_3"));
  EXPECT_EQ(MixingMode_F_Live::instance, mode);
}

TEST_F(MixingTest, ASavedBowlPastTheTablesIsLoggedOnceAndLeavesTheBowlAsItWas) {
  // A marker sprite that is in neither bowl list, so a fallback to some list entry would show.
  bowl_back->sprite()->sprite = engine::Name("scene_bowl");
  prefs.SetInt("CurrentBowlSelected_IceCream", 5);
  StartMode();
  EXPECT_EQ(bowl_back->sprite()->sprite, engine::Name("scene_bowl"));
  EXPECT_THAT(LogLines(), Contains(HasSubstr("IceCreamMaking_F_Live.IceCreamBowl_Sprites has no entry 5")));
}

// Item k: its own order while held (0: left as it was) and the parts drawn above or in it.
struct HeldOrders {
  // k counts from 0, as in item[] and hint[]. A child index of -1 means there is no such part, and
  // its orders are skipped.
  int k;
  int own_held, own_rest;
  int child_a, held_a, rest_a;
  int child_b, held_b, rest_b;  // -1: none
};

TEST_F(MixingTest, AHeldItemIsRaisedAndHintedAndGoesBackWithTheRestingOrdersWhenLetGo) {
  const HeldOrders cases[] = {
      {0, 50, 21, 2, 53, 26, -1, 0, 0},
      {1, 50, 21, -1, 0, 0, -1, 0, 0},
      {2, 50, 21, -1, 0, 0, -1, 0, 0},
      {3, 5, 5, 0, 52, 22, 1, 53, 25},
      {4, 50, 21, -1, 0, 0, -1, 0, 0},
  };
  StartMode();
  // The first egg is normally opened by the milk leaving, and the mixer's group is switched on
  // after the fruit. Both are done by hand here so that all five items can be held in one test.
  item[1]->collider()->enabled = true;
  group[4]->SetActive(true);
  for (const HeldOrders& c : cases) {
    SCOPED_TRACE(item[c.k]->name());
    engine::GameObject& o = *item[c.k];
    // 5 is neither the held nor the resting order of the items that change, so 50 and 21 must have
    // been written by the drag. Item 3 has to keep its 5 throughout; only its children change,
    // from 52 and 53 back to 22 and 25.
    o.sprite()->sorting_order = 5;
    const engine::Vec3 home = o.local_position();
    // The press is off centre, so the item must return to its stored home and not to a place
    // shifted by the grip.
    Press(o.position() + engine::Vec3{0.2f, 0.1f, 0});
    EXPECT_EQ(o.sprite()->sorting_order, c.own_held);
    if (c.child_a >= 0) {
      EXPECT_EQ(o.child(c.child_a)->sprite()->sorting_order, c.held_a);
    }
    if (c.child_b >= 0) {
      EXPECT_EQ(o.child(c.child_b)->sprite()->sorting_order, c.held_b);
    }
    EXPECT_TRUE(bowl_hint->active_self());
    EXPECT_FALSE(hint[c.k]->active_self());
    // The pivot takes over the item's resting place at the moment of the press.
    ExpectAt(*pivot, home);

    Move({4, -1, 0});
    Move({5, 4, 0});  // beside the bowl, never inside its zone
    Release({5, 4, 0});
    ExpectAt(o, home);
    EXPECT_EQ(o.sprite()->sorting_order, c.own_rest);
    if (c.child_a >= 0) {
      EXPECT_EQ(o.child(c.child_a)->sprite()->sorting_order, c.rest_a);
    }
    if (c.child_b >= 0) {
      EXPECT_EQ(o.child(c.child_b)->sprite()->sorting_order, c.rest_b);
    }
    EXPECT_FALSE(bowl_hint->active_self());
    EXPECT_TRUE(hint[c.k]->active_self());
    // One cue for picking up and one for putting back, with nothing from a delivery.
    EXPECT_THAT(Cues(), ElementsAre("Buttons/14", "OtherzSounds/12"));
    EXPECT_NE(o.GetBehaviour<MixingMode_Drag_F_Live>(), nullptr) << "it can be picked up again";
  }
  EXPECT_FALSE(GameManager_F_Live::Item_1_Dragged || GameManager_F_Live::Item_4_Dragged);
}

TEST_F(MixingTest, TheZoneIsStrictAndADeliveredItemCannotBeTouchedAgain) {
  StartMode();
  Press(item[0]->position());
  // Each of these two points lies on one edge only and is inside along the other axis, so each
  // comparison is tested alone. Equality with -2 or with 3 must not count as inside.
  Move({-2, 1, 0});  // on the zone's left edge
  Move({-1, 3, 0});  // on its top edge
  EXPECT_FALSE(GameManager_F_Live::Item_1_Dragged);
  // One hundredth inside both edges is enough. Delivery happens during the move and does not wait
  // for the release.
  Move({-1.99f, 2.99f, 0});
  EXPECT_TRUE(GameManager_F_Live::Item_1_Dragged);
  EXPECT_EQ(item[0]->GetBehaviour<MixingMode_Drag_F_Live>(), nullptr);
  EXPECT_EQ(item[0]->collider(), nullptr);
  // The bottle is placed at a fixed spot, not where the finger was at -1.99, 2.99.
  ExpectAt(*item[0], {-2.8f, 1.81f, 0});
  Move({5, 4, 0});
  Release({5, 4, 0});
  ExpectAt(*item[0], {-2.8f, 1.81f, 0});  // after delivery the rest of the press moves nothing

  // A second bottle of the same name is refused: the milk counts once.
  engine::GameObject& copy = Sprite("MilkBottle", mode_object, {-7, 0, 0});
  // The copy has its own collider and drag behaviour, so it can be picked up. What stops it is
  // Item_1_Dragged, already set by the first bottle, which makes a drop in the middle of the zone
  // end like a miss.
  copy.Add<engine::BoxCollider>();
  copy.AddBehaviour<MixingMode_Drag_F_Live>();
  Frames(1);
  Drag(copy, {0, 1, 0});
  ExpectAt(copy, {-7, 0, 0});
  EXPECT_NE(copy.GetBehaviour<MixingMode_Drag_F_Live>(), nullptr);
}

TEST_F(MixingTest, AllFiveAreDeliveredOnceEachInWhateverOrderTheyCome) {
  StartMode();
  // These two are opened by hand, because the steps that normally open them have not been played.
  item[1]->collider()->enabled = true;
  group[4]->SetActive(true);
  // Runs from the last item to the first, so a delivery that relied on an earlier item's flag
  // would fail.
  for (int k : {4, 3, 2, 1, 0}) Drag(*item[k], {0, 1, 0});
  EXPECT_TRUE(GameManager_F_Live::Item_1_Dragged && GameManager_F_Live::Item_2_Dragged &&
              GameManager_F_Live::Item_3_Dragged && GameManager_F_Live::Item_4_Dragged &&
              GameManager_F_Live::Item_5_Dragged);
  // The resting places are local positions, so each is relative to the item's own parent; this is
  // why the fruit bowl can stand at 10, 2.
  ExpectAt(*item[1], {-1.637f, 2.326f, 0});
  ExpectAt(*item[2], {-1.012f, 1.808f, 0});
  ExpectAt(*item[3], {10, 2, 0});
  EXPECT_FALSE(item[4]->active_self()) << "the mixer stands in the bowl instead";
  // Losing the collider is what keeps a delivered item from being picked up again, and this holds
  // for the hidden mixer too.
  for (engine::GameObject* o : item) EXPECT_EQ(o->collider(), nullptr) << o->name();
  EXPECT_FALSE(bowl_hint->active_self());
  for (engine::GameObject* h : hint) EXPECT_FALSE(h->active_self()) << h->name();
}

}  // namespace
}  // namespace game::testing
