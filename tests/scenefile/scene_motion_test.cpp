// Tweens and animations written in a scene file run as written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/animation.h"
#include "tests/scenefile/scene_test_support.h"

namespace scenefile::testing {
namespace {

using engine::GameObject;
using engine::Name;
using ::testing::Contains;

TEST_F(SceneFileTest, SceneTweensMoveAndChainAsWritten) {
  ASSERT_EQ(Load("Tweens"), "");
  GameObject* bottle = Find("Bottle");
  GameObject* clock = Find("Clock");

  Frames(15);  // a quarter of a second into the half-second rise
  EXPECT_NEAR(bottle->local_position().y, 1.0f, 0.05f);

  Frames(20);  // the rise ends; the clock restarted the fade, whose end hid the clock
  EXPECT_FLOAT_EQ(bottle->local_position().y, 2.0f);
  EXPECT_THAT(Journal(), Contains("Bottle.TakeFloat(2.5)"));
  EXPECT_FLOAT_EQ(bottle->sprite()->color.a, 0.0f);
  EXPECT_FALSE(clock->active_self());
}

TEST_F(SceneFileTest, AnimatorPlaysItsStatesWithTheirClipsAndEvents) {
  ASSERT_EQ(Load("Animation"), "");
  GameObject* dancer = Find("Dancer");
  GameObject* arm = Find("Dancer/Arm");
  GameObject* eye = Find("Dancer/Eye");
  const auto waved = [] { return std::count(Journal().begin(), Journal().end(), "Dancer.TakeText(waved)"); };

  Frames(15);  // halfway through the shared wave clip
  EXPECT_EQ(dancer->animator()->state(), Name("wave"));
  EXPECT_NEAR(arm->local_rotation().z, 15.0f, 0.5f);
  EXPECT_EQ(waved(), 0);

  Frames(16);  // the wave ends with its event; its next state, the object's own blink, begins
  EXPECT_FLOAT_EQ(arm->local_rotation().z, 30.0f);
  EXPECT_EQ(waved(), 1);
  EXPECT_EQ(dancer->animator()->state(), Name("blink"));
  EXPECT_FALSE(eye->active_self());

  Frames(16);
  EXPECT_TRUE(eye->active_self());
  EXPECT_EQ(waved(), 1);
}

}  // namespace
}  // namespace scenefile::testing
