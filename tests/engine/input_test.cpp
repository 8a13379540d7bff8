// Touch routing and trigger overlaps.
#include "tests/engine/test_world.h"

#include <map>

#include "platform/engine/random.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Touch : public WorldTest {
 protected:
  // The collider comes out 2 by 2, reaching one unit each way from the object's position; the
  // press points and overlaps in these tests are worked out from that.
  GameObject& Touchable(const std::string& name, Vec3 at, int order) {
    GameObject& o = Make(name, nullptr, at);
    WithSprite(o, {2, 2}, order);
    o.Add<BoxCollider>();
    o.AddBehaviour<Spy>();
    return o;
  }
  // World positions are turned into screen points before queuing, so each touch also passes
  // through the camera mapping on its way back to a collider.
  void Press(Vec3 at) { world.input().Queue(PointerPhase::kPress, Screen(at)); }
  void Move(Vec3 at) { world.input().Queue(PointerPhase::kMove, Screen(at)); }
  void Release(Vec3 at) { world.input().Queue(PointerPhase::kRelease, Screen(at)); }
  // Keeps only press, drag and release lines, so that created, shown, start and trigger lines do
  // not disturb the exact comparisons.
  std::vector<std::string> Touches() {
    std::vector<std::string> out;
    for (const auto& line : JournalWithoutUpdates())
      if (line.find(".press") != std::string::npos || line.find(".drag") != std::string::npos ||
          line.find(".release") != std::string::npos)
        out.push_back(line);
    return out;
  }
};

TEST_F(Touch, ThePressGoesToTheTopmostColliderWhichKeepsTheWholePress) {
  Touchable("Below", {0, 0, 0}, 1);
  // Above covers x from -0.5 to 1.5 and Below from -1 to 1, so the press at 0.2 lies inside both
  // and the sorting order, 5 against 1, decides.
  Touchable("Above", {0.5f, 0, 0}, 5);
  Frames(1);
  Press({0.2f, 0, 0});
  Move({4, 3, 0});  // far off the object: the drag still goes to it
  Release({4, 3, 0});
  Frames(1);
  EXPECT_THAT(Touches(), ElementsAre("Above.press", "Above.drag", "Above.release"));
}

TEST_F(Touch, HiddenOrDisabledCollidersAreNotTouchable) {
  GameObject& a = Touchable("Hidden", {0, 0, 0}, 9);
  GameObject& b = Touchable("Disabled", {0, 0, 0}, 8);
  Touchable("Plain", {0, 0, 0}, 0);
  // With orders 9 and 8 these two would win over Plain at 0 if they still counted, so a press that
  // reaches Plain shows that both were passed over.
  a.SetActive(false);
  b.collider()->enabled = false;
  Frames(1);
  Press({0, 0, 0});
  Release({0, 0, 0});
  Frames(1);
  EXPECT_THAT(Touches(), ElementsAre("Plain.press", "Plain.release"));
}

TEST_F(Touch, ABlockedObjectOrOneInsideABlockedParentSwallowsThePressAndCountsIt) {
  Touchable("Table", {0, 0, 0}, 0);
  GameObject& group = Make("Group");
  GameObject& egg = Touchable("Egg", {0, 0, 0}, 5);
  // The block is set on the group and not on the egg, so the press has to be refused by looking up
  // through the parents.
  egg.SetParent(&group);
  group.SetTouchBlocked(true);
  Frames(1);
  Press({0, 0, 0});
  Release({0, 0, 0});
  Frames(1);
  EXPECT_THAT(Touches(), ::testing::IsEmpty()) << "neither the egg nor the table beneath it";
  EXPECT_EQ(world.input().presses(), 1u);
  // A blocked press counts in both totals; the release that follows adds to neither.
  EXPECT_EQ(world.input().blocked_presses(), 1u);

  group.SetTouchBlocked(false);
  Press({0, 0, 0});
  Release({0, 0, 0});
  Frames(1);
  EXPECT_THAT(Touches(), ElementsAre("Egg.press", "Egg.release"));
  // The total is kept over the whole test and not per frame: still 1 after a second press that was
  // let through.
  EXPECT_EQ(world.input().blocked_presses(), 1u);
}

TEST_F(Touch, RemovingTheColliderMidPressEndsDelivery) {
  GameObject& o = Touchable("Item", {0, 0, 0}, 0);
  Frames(1);
  Press({0, 0, 0});
  // This frame delivers the press, so the collider goes while the object is holding it. The move
  // and release must then find no receiver.
  Frames(1);
  o.Remove<BoxCollider>();
  Move({1, 0, 0});
  Release({1, 0, 0});
  Frames(1);
  EXPECT_THAT(Touches(), ElementsAre("Item.press"));
}

TEST_F(Touch, ScreenPointsMapThroughTheCameraOntoColliders) {
  GameObject& o = Touchable("Item", {0, 0, 0}, 0);
  Frames(1);
  const Vec3 at = world.ScreenToWorld(Screen({3.25f, -1.5f, 0}));
  EXPECT_NEAR(at.x, 3.25f, 1e-3);
  EXPECT_NEAR(at.y, -1.5f, 1e-3);
  // The box reaches one unit from its centre: 0.9 is inside on both axes and 1.1 is just outside.
  EXPECT_EQ(world.input().ColliderAt({0.9f, 0.9f, 0}), &o);
  EXPECT_EQ(world.input().ColliderAt({1.1f, 0, 0}), nullptr);
}

TEST_F(Touch, AScreenButtonClicksOnAPressAndReleaseInsideIt) {
  GameObject& b = Make("Play", nullptr, {0, -3, 0});
  auto& button = b.Add<ScreenButton>();
  button.size = {3, 1.5f};
  int clicks = 0;
  button.listeners.push_back([&] { ++clicks; });
  // Placed exactly behind the button and with a high order, this collider would take any press
  // that the screen layer let through, including the one that ends outside the button.
  Touchable("WorldBehind", {0, -3, 0}, 50);
  Frames(1);
  Press({0, -3, 0});
  Release({0, -3, 0});
  // Both press and release pairs are handled in one frame, so the second must start afresh and not
  // borrow anything from the finished click.
  Press({0, -3, 0});
  Release({5, 3, 0});  // slid off before letting go: no click
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Touches().empty()) << "the screen layer sits above the world";
  button.interactable = false;
  Press({0, -3, 0});
  Release({0, -3, 0});
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

// A loading panel lies over a mode-selection button and a world collider; a fade cover, not
// marked, lies over another button; one button sits on the panel itself.
TEST_F(Touch, AMarkedScreenImageStopsPressesToWhatLiesBelowItAndAnUnmarkedOneDoesNot) {
  auto button = [&](const char* name, Vec3 at, int order, int& clicks) {
    auto& b = Make(name, nullptr, at).Add<ScreenButton>();
    b.size = {2, 1};
    b.sorting_order = order;
    // The listener outlives this call. It refers to the counter passed in, a local of the test, so
    // the counters must last as long as presses are being delivered.
    b.listeners.push_back([&clicks] { ++clicks; });
  };
  int under_panel = 0, under_fade = 0, on_panel = 0;
  button("Shopping", {-3, 0, 0}, 10, under_panel);
  button("Factory", {3, 0, 0}, 10, under_fade);
  button("Cancel", {-3, 2, 0}, 120, on_panel);
  Touchable("Shelf", {-5, -2, 0}, 5);
  auto& panel = Make("Panel", nullptr, {-3, 0, 0}).Add<ScreenImage>();
  // Centred on x -3, the panel covers x from -6 to 0 and y from -3 to 3. That takes in Shopping,
  // Cancel and Shelf, while Factory, from x 2 to 4, lies clear of it.
  panel.size = {6, 6};
  panel.sorting_order = 100;
  panel.blocks_touches = true;
  auto& fade = Make("Fade", nullptr, {3, 0, 0}).Add<ScreenImage>();
  fade.size = {2, 1};
  fade.sorting_order = 100;
  Frames(1);
  for (Vec3 at : {Vec3{-3, 0, 0}, Vec3{3, 0, 0}, Vec3{-3, 2, 0}, Vec3{-5, -2, 0}}) {
    Press(at);
    Release(at);
  }
  Frames(1);
  EXPECT_EQ(under_panel, 0) << "the panel stops the press to the button below it";
  EXPECT_EQ(under_fade, 1) << "a fade cover is no blocker";
  EXPECT_EQ(on_panel, 1) << "a button drawn above the panel still works";
  EXPECT_TRUE(Touches().empty()) << "the world below the panel takes no touch";
  // The two are the presses over Shopping and Shelf. Cancel, at order 120, lies above the panel's
  // 100 and takes its own press.
  EXPECT_EQ(world.input().blocked_presses(), 2u);

  panel.owner->SetActive(false);  // the loading screen goes: presses reach the button again
  Press({-3, 0, 0});
  Release({-3, 0, 0});
  Frames(1);
  EXPECT_EQ(under_panel, 1);
}

TEST_F(Touch, APressButtonCallsItsMethodByNameAndTheMethodMayChange) {
  GameObject& target = Make("Controller");
  Spy& spy = target.AddBehaviour<Spy>();
  GameObject& o = Make("Lever", nullptr, {0, 0, 0});
  WithSprite(o, {2, 2});
  o.Add<BoxCollider>();
  // The method is held as a name inside the component, so changing the binding between presses is
  // enough to redirect the next one. The first press calls Hit with no argument and the second
  // calls TakeInt with 4, which leaves hits at 1.
  o.Add<PressButton>().on_press = Binding{ObjectRef(&target), ObjectAction::kCall, Name("Hit"), {}};
  Frames(1);
  Press({0, 0, 0});
  Release({0, 0, 0});
  Frames(1);
  o.Get<PressButton>()->on_press.method = Name("TakeInt");
  o.Get<PressButton>()->on_press.arg = 4;
  Press({0, 0, 0});
  Release({0, 0, 0});
  Frames(1);
  EXPECT_EQ(spy.hits, 1);
  EXPECT_EQ(spy.last_int, 4);
}

TEST_F(Touch, TriggerOverlapBeganFiresOncePerPairUntilTheyPart) {
  GameObject& trolley = Touchable("Trolley", {0, 0, 0}, 0);
  // Only the trolley is a trigger, yet both objects must hear of the meeting.
  trolley.collider()->trigger = true;
  GameObject& can = Touchable("Can", {5, 0, 0}, 0);
  Frames(1);
  // The trolley ends at x 1 and the can now begins at 0.5, so they overlap. Three frames of
  // standing together must still give one line on each side.
  can.SetLocalPosition({1.5f, 0, 0});
  Frames(3);
  EXPECT_THAT(JournalOf("trigger:Can"), ElementsAre("Trolley.trigger:Can"));
  EXPECT_THAT(JournalOf("trigger:Trolley"), ElementsAre("Can.trigger:Trolley"));
  can.SetLocalPosition({5, 0, 0});
  // This frame apart ends the pair; without it the next position would only continue the same
  // overlap.
  Frames(1);
  can.SetLocalPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(JournalOf("trigger:Can").size(), 2u) << "meeting again begins a new overlap";
}

// A crowd of boxes and triggers of every size, some of them covering most of the screen, some
// inside a turned or a flipped and stretched parent, shuffled a few times, standing in one
// stretch of the world or in three groups far apart: every overlapping pair begins exactly once
// per meeting, each side hears it once, and no pair that does not overlap hears anything.
TEST_F(Touch, ACrowdOfTriggersMeetsExactlyThePairsThatOverlap) {
  // The fixed seed gives the same sequence of sizes and positions on every run, so a failing round
  // can be repeated.
  Random random(11);
  GameObject& turned = Make("Turned");
  turned.SetLocalRotation({0, 0, 30});
  turned.SetLocalScale({1.5f, 1.5f, 1});
  GameObject& flipped = Make("Flipped");
  flipped.SetLocalScale({-1, 2, 1});
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 120; ++i) {
    GameObject& o = Make("O" + std::to_string(i));
    if (i % 7 == 1) o.SetParent(&turned, false);
    if (i % 7 == 2) o.SetParent(&flipped, false);
    BoxCollider& c = o.Add<BoxCollider>();
    // True for 0, 40 and 80. Those boxes are 30 by 20, larger than the 16 by 10 area in which
    // positions are drawn.
    const bool huge = i % 40 == 0;
    c.size = Vec2{huge ? 30.0f : random.Range(0.1f, 2.5f), huge ? 20.0f : random.Range(0.1f, 2.5f)};
    // Every third box is a trigger, 40 of the 120. Two plain boxes must hear nothing even when
    // they overlap.
    c.trigger = i % 3 == 0;
    o.AddBehaviour<Spy>();
    crowd.push_back(&o);
  }
  for (int round = 0; round < 6; ++round) {
    const bool groups = round % 2 == 1;
    for (size_t i = 0; i < crowd.size(); ++i) {
      // Whole-number division keeps neighbours together: 0 and 1 go to offset 0, 2 and 3 to 5000,
      // 4 and 5 to 10000, and 6 and 7 start again at 0.
      const float group = groups ? 5000.0f * static_cast<float>(i / 2 % 3) : 0.0f;
      crowd[i]->SetLocalPosition({group + random.Range(-8.0f, 8.0f), random.Range(-5.0f, 5.0f), 0});
    }
    Journal().clear();
    Frames(1);
    // Counting equal lines shows a meeting reported twice as 2, which a mere search for the line
    // would miss.
    std::map<std::string, int> heard;
    for (const std::string& line : Journal())
      if (line.find(".trigger:") != std::string::npos) ++heard[line];
    int expected = 0;
    // Each ordered pair is compared with a direct test of the two world bounds, so a meeting is
    // looked for from both sides and adds 2 to expected.
    for (GameObject* a : crowd)
      for (GameObject* b : crowd) {
        if (a == b) continue;
        const bool meets = (a->collider()->trigger || b->collider()->trigger) &&
                           a->collider()->WorldBounds().Overlaps(b->collider()->WorldBounds());
        const std::string line = a->name() + ".trigger:" + b->name();
        EXPECT_EQ(heard.count(line) ? heard[line] : 0, meets ? 1 : 0) << line << " in round " << round;
        expected += meets;
      }
    EXPECT_GT(expected, 100) << "the crowd should be dense enough to test something, in round " << round;
    // Standing still, nothing begins again.
    Journal().clear();
    Frames(1);
    // O0 is both huge and a trigger, so it has the most standing overlaps that could wrongly begin
    // again.
    EXPECT_TRUE(JournalOf("trigger:O0").empty());
    for (size_t i = 0; i < crowd.size(); ++i)  // all apart before the next round
      crowd[i]->SetLocalPosition({1000 + 100 * static_cast<float>(i), 0, 0});
    // The engine has to see the pairs parted. Otherwise a pair that overlaps in two rounds running
    // would begin nothing in the second, and its expected count of 1 would fail.
    Frames(1);
  }
}

}  // namespace
}  // namespace engine::testing
