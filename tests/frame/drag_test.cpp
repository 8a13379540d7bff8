// The drag pattern: grip offset, the strict drop test on every step, delivery and put-back.
#include "frame/drag.h"
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

// A mode with two items that share one target, as mixing has.
class TestMode : public engine::Behaviour {
  ENGINE_CLASS(TestMode)
 public:
  static inline engine::Instance<TestMode> instance;
  // An item's place in this list is the number passed to Delivered: Milk is 0 and Sugar is 1. The
  // strings must equal the object names made in SetUp.
  std::vector<std::string> DragItems_Name{"Milk", "Sugar"};
  engine::ObjectRef target, pivot;
  std::vector<int> delivered;
  // What the handler found when it ran: the item's flag, its drag and its collider.
  struct Seen {
    bool flag, drag, collider;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  void OnCreated() override { instance = this; }
};
ENGINE_DEFINE_CLASS(TestMode, engine::Behaviour, c) {}

class TestModeDrag : public DeliveryDrag {
  ENGINE_CLASS(TestModeDrag)
 protected:
  // The rules are read from the mode's instance, so without a mode there is nothing to drag by,
  // and false says so. Both items name the same target but have separate flags, which keeps one
  // delivery from blocking the other.
  bool Rules(DragRules& r) override {
    TestMode* m = TestMode::instance;
    if (!m) return false;
    r.items = {{m->DragItems_Name[0], &GameManager_F_Live::Item_1_Dragged, m->target.get()},
               {m->DragItems_Name[1], &GameManager_F_Live::Item_2_Dragged, m->target.get()}};
    r.start_marker = m->pivot.get();
    r.raised_order = 20;
    // The rest order equals the sorting order that Item gives its sprites, so an item put back
    // looks as it did before it was lifted.
    r.rest_order = 5;
    r.pick_up = {&SoundController::Buttons, 14};
    r.drop = {&SoundController::OtherzSounds, 12};
    return true;
  }
  void Delivered(int k) override {
    TestMode& m = *TestMode::instance;
    m.delivered.push_back(k);
    // The item's state is recorded inside the handler, since a check made after the frame could
    // not tell whether the flag, drag and collider changed before or after the handler ran.
    m.seen.push_back({*GameManager_F_Live::Delivered(k), object().GetBehaviour<TestModeDrag>() != nullptr,
                      object().collider() != nullptr});
  }
};
ENGINE_DEFINE_CLASS(TestModeDrag, DeliveryDrag, c) {}

class Dragging : public FrameTest {
 protected:
  void SetUp() override {
    MakeSoundHolder();
    engine::GameObject& mode = Make("Mode");
    TestMode& m = mode.AddBehaviour<TestMode>();
    engine::GameObject& bowl = Make("Bowl", &mode, {4, 0, 0});
    bowl.Add<engine::SpriteRenderer>().size = engine::Vec2{2, 2};  // spans x 3..5, y -1..1
    m.target = engine::ObjectRef(&bowl);
    m.pivot = engine::ObjectRef(&Make("Pivot", &mode));
    milk = &Item("Milk", {-4, 0, 0});
    sugar = &Item("Sugar", {-4, 3, 0});
    // A first frame lets the behaviours start, and the sounds recorded up to then are thrown away,
    // so each test sees just its own cues.
    Frames(1);
    Cues();
  }
  engine::GameObject& Item(const std::string& name, engine::Vec3 at) {
    engine::GameObject& o = Make(name, nullptr, at);
    o.Add<engine::SpriteRenderer>().size = engine::Vec2{1, 1};
    o.sprite()->sorting_order = 5;
    o.Add<engine::BoxCollider>();
    o.AddBehaviour<TestModeDrag>();
    return o;
  }
  // Each pointer phase gets a frame of its own, so the drag handles every step separately and a
  // test can look at the item between them.
  void Press(engine::Vec3 at) { world.input().Queue(engine::PointerPhase::kPress, world.WorldToScreen(at)), Frames(1); }
  void Move(engine::Vec3 at) { world.input().Queue(engine::PointerPhase::kMove, world.WorldToScreen(at)), Frames(1); }
  void Release(engine::Vec3 at) { world.input().Queue(engine::PointerPhase::kRelease, world.WorldToScreen(at)), Frames(1); }
  engine::GameObject* milk = nullptr;
  engine::GameObject* sugar = nullptr;
};

// x and y pass through screen coordinates and back, so they get a small tolerance. The drag sets z
// to 0 itself, so z is held to a tighter comparison.
void ExpectAt(const engine::GameObject& o, float x, float y) {
  EXPECT_NEAR(o.position().x, x, 1e-3);
  EXPECT_NEAR(o.position().y, y, 1e-3);
  EXPECT_FLOAT_EQ(o.position().z, 0);
}

TEST_F(Dragging, TheGripPointStaysUnderTheFingerAndZIsForcedToZero) {
  milk->SetLocalPosition({-4, 0, 3});
  // The finger grips 0.2 right of and 0.3 above the centre. Keeping that offset, a finger at
  // (-1.8, 2.3) puts the item at (-2, 2), and the z of 3 it began with becomes 0.
  Press({-3.8f, 0.3f, 0});  // off-centre
  Move({-1.8f, 2.3f, 0});
  ExpectAt(*milk, -2, 2);
  EXPECT_EQ(milk->sprite()->sorting_order, 20) << "raised while dragged";
  EXPECT_THAT(Cues(), ::testing::ElementsAre("Buttons/14"));
}

TEST_F(Dragging, AStepExactlyOnTheTargetsEdgeDoesNotDeliverTheNextStrictlyInsideDoes) {
  // Gripping the exact centre makes the offset zero, so the finger's coordinates below are also
  // the item's.
  Press({-4, 0, 0});
  Move({3, 0, 0});  // on the left edge
  EXPECT_FALSE(GameManager_F_Live::Item_1_Dragged);
  Move({3, 1, 0});  // on a corner
  EXPECT_FALSE(GameManager_F_Live::Item_1_Dragged);
  // With x 3.01 above 3 and y 0.99 below 1, the item is strictly inside. It is delivered on this
  // move, without waiting for the finger to lift.
  Move({3.01f, 0.99f, 0});
  EXPECT_TRUE(GameManager_F_Live::Item_1_Dragged);
  EXPECT_EQ(TestMode::instance->delivered, std::vector<int>{0});
  EXPECT_EQ(milk->GetBehaviour<TestModeDrag>(), nullptr) << "the drag removes itself";
  EXPECT_EQ(milk->collider(), nullptr) << "and the collider, so the item cannot be touched again";

  Move({-6, 0, 0});  // the rest of the press reaches no drag: the item stays where it was delivered
  Release({-6, 0, 0});
  ExpectAt(*milk, 3.01f, 0.99f);
  EXPECT_THAT(Cues(), ::testing::ElementsAre("Buttons/14"));
}

TEST_F(Dragging, ReleasedElsewhereTheItemGoesBackWithItsDrawOrder) {
  Press({-4, 0, 0});
  Move({0, -2, 0});
  Move({1, -3, 0});
  Release({1, -3, 0});
  ExpectAt(*milk, -4, 0);
  EXPECT_EQ(milk->sprite()->sorting_order, 5);
  EXPECT_FALSE(GameManager_F_Live::Item_1_Dragged);
  EXPECT_THAT(Cues(), ::testing::ElementsAre("Buttons/14", "OtherzSounds/12"));
  EXPECT_NE(milk->GetBehaviour<TestModeDrag>(), nullptr) << "it can be picked up again";
}

TEST_F(Dragging, ItemsSharingATargetAreEachDeliveredOnceAndAFlagAlreadySetRefuses) {
  // With the flag already set, even the middle of the bowl refuses the sugar: no handler runs, and
  // the release sends it back to its start.
  GameManager_F_Live::Item_2_Dragged = true;  // as if a second "Sugar" had already been delivered
  Press({-4, 3, 0});
  Move({4, 0, 0});
  Release({4, 0, 0});
  ExpectAt(*sugar, -4, 3);
  EXPECT_TRUE(TestMode::instance->delivered.empty());

  GameManager_F_Live::Item_2_Dragged = false;
  // Sugar goes first, so the expected order {1, 0} follows the deliveries and not the order of the
  // names in the mode's list.
  for (engine::GameObject* item : {sugar, milk}) {
    const engine::Vec3 from = item->position();
    Press(from);
    Move({4, 0, 0});
    Release({4, 0, 0});
  }
  EXPECT_EQ(TestMode::instance->delivered, (std::vector<int>{1, 0}));
}

TEST_F(Dragging, ThePlainDragFollowsAndRaisesItsNotifications) {
  engine::GameObject& o = Make("Plain", nullptr, {0, -3, 0});
  o.Add<engine::SpriteRenderer>().size = engine::Vec2{1, 1};
  o.Add<engine::BoxCollider>();
  auto& drag = o.AddBehaviour<IceCreamMaking_F_Live_Drag_F_Live>();
  std::vector<std::string> heard;
  drag.ActionDownEvent.Subscribe([&] { heard.push_back("down"); });
  drag.ActionMoveEvent.Subscribe([&] { heard.push_back("move"); });
  drag.ActionUpEvent.Subscribe([&] { heard.push_back("up"); });
  Frames(1);
  // The grip is 0.2 right of the centre and level with it, so a finger at (2.2, -2) leaves the
  // item at (2, -2). There is no target here, and the item stays where it is released.
  Press({0.2f, -3, 0});
  Move({2.2f, -2, 0});
  Release({2.2f, -2, 0});
  ExpectAt(o, 2, -2);
  EXPECT_THAT(heard, ::testing::ElementsAre("down", "move", "up"));
  EXPECT_EQ(IceCreamMaking_F_Live_Drag_F_Live::instance, &drag);
}


// The mode's handler may start the next step at once (show the next item, count the deliveries),
// so by the time it runs the flag must be set and the item no longer draggable or touchable.
TEST_F(Dragging, TheHandlerRunsAfterTheFlagIsSetAndTheDragAndColliderAreGone) {
  for (engine::GameObject* item : {sugar, milk}) {
    Press(item->position());
    Move({4, 0, 0});
    Release({4, 0, 0});
  }
  using Seen = TestMode::Seen;
  EXPECT_EQ(TestMode::instance->delivered, (std::vector<int>{1, 0}));
  // Each entry reads flag set, drag gone, collider gone. Two equal entries show that the order
  // holds for both items, the second delivery included.
  EXPECT_EQ(TestMode::instance->seen, (std::vector<Seen>{{true, false, false}, {true, false, false}}));
}

}  // namespace
}  // namespace game::testing
