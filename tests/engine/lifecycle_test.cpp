// The order of a behaviour's steps, as the game relies on it.
#include "tests/engine/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Lifecycle : public WorldTest {};

TEST_F(Lifecycle, ALoadedSceneIsCreatedAndShownBeforeAnyBeforeFirstFrameStep) {
  GameObject& a = world.CreateStaged("A", nullptr);
  a.AddBehaviour<Spy>();
  GameObject& b = world.CreateStaged("B", &a);
  b.AddBehaviour<Spy>();
  GameObject& hidden = world.CreateStaged("Hidden", nullptr);
  hidden.AddBehaviour<Spy>();
  hidden.SetActive(false);
  EXPECT_TRUE(Journal().empty()) << "staged objects must not run";

  world.CommitStaged("Fixture");
  Frames(1);
  // Each object is shown right after it is created, parent before child, and both start steps wait
  // until the whole scene is up. Hidden does not appear at all.
  EXPECT_THAT(JournalWithoutUpdates(),
              ElementsAre("A.created", "A.shown", "B.created", "B.shown", "A.start", "B.start"));

  // An object hidden at load is created the first time it is shown.
  Journal().clear();
  // The created and shown steps run inside SetActive itself, before any frame; only start waits
  // for the next frame.
  hidden.SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("Hidden.created", "Hidden.shown"));
  Frames(1);
  EXPECT_EQ(JournalOf("start"), std::vector<std::string>{"Hidden.start"});
}

TEST_F(Lifecycle, ShownAndHiddenFollowTheParentsAndCreatedRunsOnce) {
  GameObject& parent = Make("Parent");
  GameObject& child = Make("Child", &parent);
  child.AddBehaviour<Spy>();
  Frames(2);
  Journal().clear();

  parent.SetActive(false);
  // live() takes the parents into account, while active_self() reports the object's own switch,
  // which hiding the parent leaves alone.
  EXPECT_FALSE(child.live());
  EXPECT_TRUE(child.active_self());
  parent.SetActive(true);
  Frames(1);
  // The journal is compared whole, so this also shows that no second created or start follows when
  // the child is shown again.
  EXPECT_THAT(Journal(), ElementsAre("Child.hidden", "Child.shown", "Child.update"));
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrameWithHiddenThenDestroyed) {
  GameObject& o = Make("Doomed");
  Make("Kid", &o).AddBehaviour<Spy>();
  o.AddBehaviour<Spy>();
  Frames(1);
  // The id is taken now because the object is gone after the frame, and asking it for its id then
  // would use a dead reference.
  const ObjectId id = o.id();
  Journal().clear();

  o.Destroy();
  EXPECT_NE(world.Resolve(id), nullptr) << "still there until the frame ends";
  Frames(1);
  EXPECT_EQ(world.Resolve(id), nullptr);
  // Hidden steps go from parent to child and destroyed steps from child to parent. The absence of
  // update lines shows that the last frame no longer updates them.
  EXPECT_THAT(Journal(), ElementsAre("Doomed.hidden", "Kid.hidden", "Kid.destroyed", "Doomed.destroyed"));
}

TEST_F(Lifecycle, BehavioursAddedAtRunTimeStartBeforeTheirFirstFrame) {
  GameObject& o = Make("Host");
  Frames(1);
  o.AddBehaviour<Spy>();
  EXPECT_THAT(Journal(), ElementsAre("Host.created", "Host.shown"));
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAre("Host.created", "Host.shown", "Host.start", "Host.update"));
}

TEST_F(Lifecycle, ABehaviourRemovedInsideItsOwnHandlerGetsNothingMore) {
  GameObject& o = Make("Item", nullptr, {0, 0, 0});
  WithSprite(o, {2, 2});
  o.Add<BoxCollider>();
  Spy& spy = o.AddBehaviour<Spy>();
  spy.remove_self_on_press = true;
  Frames(1);
  Journal().clear();

  // All three events are queued before the frame, so the spy removes itself during the press while
  // the move and release are still to come.
  world.input().Queue(PointerPhase::kPress, Screen({0, 0, 0}));
  world.input().Queue(PointerPhase::kMove, Screen({0.5f, 0, 0}));
  world.input().Queue(PointerPhase::kRelease, Screen({0.5f, 0, 0}));
  Frames(2);
  EXPECT_THAT(Journal(), ElementsAre("Item.press", "Item.hidden", "Item.destroyed"));
  EXPECT_EQ(o.GetBehaviour<Spy>(), nullptr);
  EXPECT_TRUE(o.behaviours().empty()) << "freed at the end of the frame";
}

TEST_F(Lifecycle, AnObjectThatHidesItselfWhenShownStaysHiddenWithItsChildren) {
  GameObject& o = Make("Shy");
  GameObject& kid = Make("Kid", &o);
  kid.AddBehaviour<Spy>();
  o.SetActive(false);
  // Added while the object is hidden, the spy has run nothing yet, so its created and shown steps
  // both fall inside the SetActive(true) below.
  o.AddBehaviour<Spy>().hide_self_on_show = true;
  Journal().clear();

  o.SetActive(true);
  EXPECT_FALSE(o.live());
  EXPECT_FALSE(kid.live());
  // Kid's spy writes nothing: its parent hides itself before the children get their turn to be
  // shown.
  EXPECT_THAT(Journal(), ElementsAre("Shy.created", "Shy.shown", "Shy.hidden"));
  o.SetActive(false);
  EXPECT_EQ(JournalOf("hidden").size(), 1u) << "hiding a hidden object runs nothing";
}

}  // namespace
}  // namespace engine::testing
