// Class-wide references: they follow the last object created and never outlive it or its world.
#include <memory>

#include "platform/engine/class_instance.h"
#include "tests/engine/test_world.h"

namespace engine::testing {
namespace {

class Holder : public Behaviour {
  ENGINE_CLASS(Holder)
 public:
  static inline Instance<Holder> instance;
  bool saw_itself_when_destroyed = false;
  void OnCreated() override { instance = this; }
  void OnDestroyed() override { saw_itself_when_destroyed = (instance == this); }
};
ENGINE_DEFINE_CLASS(Holder, Behaviour, c) {}

class ClassInstance : public WorldTest {};

TEST_F(ClassInstance, FollowsTheLastCreatedAndClearsOnlyWhenThatOneGoes) {
  Holder& first = Make("First").AddBehaviour<Holder>();
  EXPECT_EQ(Holder::instance, &first);
  GameObject& second_object = Make("Second");
  Holder& second = second_object.AddBehaviour<Holder>();
  EXPECT_EQ(Holder::instance, &second);

  first.object().Destroy();
  Frames(1);
  EXPECT_EQ(Holder::instance, &second) << "an older object going leaves the newer one reachable";

  second_object.Destroy();
  Frames(1);
  EXPECT_FALSE(Holder::instance);
  EXPECT_EQ(Holder::instance.get(), nullptr);
}

TEST_F(ClassInstance, ItsOwnDestroyedStepStillReachesItAndARemovedBehaviourIsClearedAtOnce) {
  GameObject& o = Make("Holder");
  Holder& h = o.AddBehaviour<Holder>();
  Frames(1);
  o.RemoveBehaviour(&h);
  EXPECT_TRUE(h.saw_itself_when_destroyed);
  EXPECT_EQ(Holder::instance, nullptr) << "not left pointing at a behaviour waiting to be freed";
}

TEST_F(ClassInstance, AWorldFreedWithoutLastStepsTakesItsReferencesWithIt) {
  auto gone = std::make_unique<World>(Services{});
  gone->Create("Holder").AddBehaviour<Holder>();
  ASSERT_TRUE(Holder::instance);
  gone.reset();  // a world goes without running its objects' destroyed steps
  EXPECT_EQ(Holder::instance, nullptr);

  // A reference set from one world and then another is cleared by the second one only.
  Make("Here").AddBehaviour<Holder>();
  auto other = std::make_unique<World>(Services{});
  Holder& there = other->Create("There").AddBehaviour<Holder>();
  EXPECT_EQ(Holder::instance, &there);
  world.Create("Later").Destroy();
  Frames(1);
  EXPECT_EQ(Holder::instance, &there);
  other.reset();
  EXPECT_EQ(Holder::instance, nullptr);
}

}  // namespace
}  // namespace engine::testing
