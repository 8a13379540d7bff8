// Transforms, hierarchy, lookups and calls by name.
#include "tests/engine/test_world.h"

namespace engine::testing {
namespace {

class DerivedSpy : public Spy {
  ENGINE_CLASS(DerivedSpy)
 public:
  void Only() { Note("Only"); }
};
// Registers only its own method and names Spy as the base, through which calls such as Hit still
// reach a DerivedSpy.
ENGINE_DEFINE_CLASS(DerivedSpy, Spy, c) { c.Method("Only", &DerivedSpy::Only); }

class Objects : public WorldTest {};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(Objects, WorldPositionFollowsParentsAndReparentingKeepsIt) {
  GameObject& tray = Make("Tray", nullptr, {2, 1, 0});
  tray.SetLocalRotation({0, 0, 90});
  tray.SetLocalScale({2, 2, 1});
  GameObject& cup = Make("Cup", &tray, {1, 0, 0});
  // The tray's scale takes (1, 0) to (2, 0), its quarter turn takes that to (0, 2), and its
  // position (2, 1) brings it to (2, 3).
  ExpectNear(cup.position(), {2, 3, 0});
  EXPECT_NEAR(cup.rotation().z, 90, 1e-3);

  GameObject& shelf = Make("Shelf", nullptr, {-3, 0, 0});
  // The cup stays where it is in the world and its local values are worked out anew: x becomes 2 -
  // (-3) = 5, and the turn and scale it had from the tray become its own.
  cup.SetParent(&shelf);
  ExpectNear(cup.position(), {2, 3, 0});
  ExpectNear(cup.local_position(), {5, 3, 0});
  EXPECT_NEAR(cup.rotation().z, 90, 1e-3);
  ExpectNear(cup.lossy_scale(), {2, 2, 1});
  EXPECT_EQ(world.Find("Shelf/Cup"), &cup);
  EXPECT_EQ(world.Find("Tray/Cup"), nullptr);
}

TEST_F(Objects, SpriteBoundsAreAsDrawnWithRotationAndSquash) {
  GameObject& card = Make("Card", nullptr, {1, 1, 0});
  WithSprite(card, {2, 1});
  Rect r = card.sprite()->WorldBounds();
  // A 2 by 1 sprite centred on (1, 1) covers x from 0 to 2 and y from 0.5 to 1.5.
  EXPECT_FLOAT_EQ(r.min.x, 0);
  EXPECT_FLOAT_EQ(r.max.y, 1.5f);
  // The bounds stay parallel to the world axes, so a quarter turn swaps width and height.
  card.SetLocalRotation({0, 0, 90});
  r = card.sprite()->WorldBounds();
  EXPECT_NEAR(r.max.x - r.min.x, 1, 1e-4);
  EXPECT_NEAR(r.max.y - r.min.y, 2, 1e-4);
  // The cosine of 60 degrees is 0.5, so the width of 2 is seen as 1 while the height stays 1.
  card.SetLocalRotation({0, 60, 0});  // turned about y: half as wide
  r = card.sprite()->WorldBounds();
  EXPECT_NEAR(r.max.x - r.min.x, 1, 1e-4);
  EXPECT_NEAR(r.max.y - r.min.y, 1, 1e-4);
}

TEST_F(Objects, RotateTurnsAboutTheObjectsOwnAxes) {
  GameObject& flare = Make("Flare");
  for (int i = 0; i < 4; ++i) flare.Rotate({0, 0, -12});
  EXPECT_NEAR(flare.local_rotation().z, -48, 1e-4);
  flare.Rotate({-30, -60, 0});
  const Vec3 e = flare.rotation();
  // Each new turn is multiplied on the right, which makes it a turn about the object's own axes,
  // with x applied before y. Swapping the factors would give a different result.
  const Quat expected = Quat::FromEuler({0, 0, -48}) * Quat::AxisAngle({1, 0, 0}, -30) * Quat::AxisAngle({0, 1, 0}, -60);
  // The turns are compared by where they carry a point, because different Euler angles can
  // describe the same turn.
  const Vec3 x = expected.Rotate({1, 0, 0}), got = Quat::FromEuler(e).Rotate({1, 0, 0});
  ExpectNear(got, x);
}

// A flare turns a little about three axes every frame for minutes: it must stay a rigid turn
// (no growth or shrink of the sprite) and land where one combined turn would.
TEST_F(Objects, ManySmallTurnsStayRigidAndAgreeWithTheirSum) {
  GameObject& flare = Make("Flare");
  WithSprite(flare, {1, 1});
  const Quat step = Quat::AxisAngle({0, 1, 0}, -1) * Quat::AxisAngle({1, 0, 0}, -0.5f);
  Quat sum;
  for (int i = 0; i < 36000; ++i) {
    flare.Turn(step);
    // Built up in the same order as Turn is called; turns about different axes do not give the
    // same result in another order.
    sum = sum * step;
  }
  // The flare stands at the origin, so a point one unit out must stay at distance 1; any other
  // length means that the rounding of 36000 steps has stretched the sprite.
  EXPECT_NEAR(Length(flare.TransformPoint({1, 0, 0})), 1, 1e-4);
  EXPECT_NEAR(Length(flare.TransformPoint({0, 1, 0})), 1, 1e-4);
  ExpectNear(flare.TransformPoint({0.3f, 0.7f, 0}), sum.Rotate({0.3f, 0.7f, 0}));
  // The angles read back describe the same turn, and setting them back changes nothing seen.
  const Vec3 before = flare.TransformPoint({1, 0, 0});
  flare.SetLocalRotation(flare.local_rotation());
  ExpectNear(flare.TransformPoint({1, 0, 0}), before);
}

TEST_F(Objects, CallByNameReachesEveryBehaviourThatHasTheMethod) {
  GameObject& o = Make("Both");
  Spy& plain = o.AddBehaviour<Spy>();
  DerivedSpy& derived = o.AddBehaviour<DerivedSpy>();
  // Call returns how many behaviours took the call: both have Hit, only the derived one has Only,
  // and an unknown name gives 0.
  EXPECT_EQ(o.Call("Hit"), 2);
  EXPECT_EQ(o.Call("Only"), 1);
  EXPECT_EQ(o.Call("Missing"), 0);
  EXPECT_EQ(plain.hits, 1);
  EXPECT_EQ(derived.hits, 1);

  // Arguments convert where that loses nothing; otherwise the call is refused and logged.
  EXPECT_EQ(o.Call("TakeFloat", 3), 2);
  EXPECT_FLOAT_EQ(derived.last_float, 3);
  // 2.5 has no exact whole number, so both behaviours refuse it and the count is 0, whereas the
  // whole number 3 passed as a float above.
  EXPECT_EQ(o.Call("TakeInt", 2.5f), 0);
  EXPECT_EQ(o.Call("TakeText", std::string("hi")), 2);
  EXPECT_EQ(plain.last_text, "hi");
}

TEST_F(Objects, FindFirstFindsLiveBehavioursOfAClassOrOneDerived) {
  GameObject& hidden = Make("Hidden");
  hidden.AddBehaviour<DerivedSpy>();
  hidden.SetActive(false);
  // The hidden object's behaviour is of a fitting class, so only its not being live keeps it from
  // being found.
  EXPECT_EQ(world.FindFirst<Spy>(), nullptr);
  GameObject& o = Make("Shown");
  DerivedSpy& d = o.AddBehaviour<DerivedSpy>();
  EXPECT_EQ(world.FindFirst<Spy>(), &d);
  EXPECT_EQ(world.FindFirst<DerivedSpy>(), &d);
}

TEST_F(Objects, AReferenceToADestroyedObjectResolvesToNothingAndIsSafeToUse) {
  GameObject& o = Make("Gone");
  ObjectRef ref(&o);
  ComponentRef<AudioSource> sound(&o);
  o.Destroy();
  Frames(1);
  EXPECT_FALSE(ref);
  ref->SetActive(true);  // reaches the inert stand-in: nothing happens, nothing breaks
  sound->Play();
  EXPECT_FALSE(sound->IsPlaying());
  GameObject& reused = Make("Reused");  // may take the freed slot; the old handle must not see it
  EXPECT_NE(ref.get(), &reused);
}

TEST_F(Objects, KeptObjectsSurviveASceneChangeAndTheRestGo) {
  GameObject& holder = Make("SoundHolder");
  holder.AddBehaviour<Spy>();
  GameObject& kid = Make("Kid", &holder);
  // The kid is marked as well as its parent.
  kid.KeepAcrossLoads();
  holder.KeepAcrossLoads();
  GameObject& scenery = Make("Scenery");
  scenery.AddBehaviour<Spy>();
  const ObjectId scenery_id = scenery.id();
  // A staged object belongs to the incoming scene, so the commit brings it in while it clears away
  // what was not kept.
  world.CreateStaged("NewThing", nullptr).AddBehaviour<Spy>();
  world.CommitStaged("Next");
  // No frame has run since the commit, so the old scene's objects are already gone when
  // CommitStaged returns.
  EXPECT_EQ(world.Resolve(scenery_id), nullptr);
  EXPECT_NE(world.Find("SoundHolder"), nullptr);
  EXPECT_NE(world.Find("Kid"), nullptr) << "kept children move to the root";
  EXPECT_NE(world.Find("NewThing"), nullptr);
  EXPECT_EQ(world.scene_name(), "Next");
  // Scenery's spy ran its destroyed step, while the one on the kept SoundHolder did not.
  EXPECT_EQ(JournalOf("destroyed"), std::vector<std::string>{"Scenery.destroyed"});
}

}  // namespace
}  // namespace engine::testing
