// Templates give objects their shape; each use overrides what differs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenefile/scene_test_support.h"

namespace scenefile::testing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Name;
using engine::Vec3;
using ::testing::ElementsAre;

std::vector<std::string> ChildNames(const GameObject& o) {
  std::vector<std::string> names;
  for (const GameObject* c : o.children()) names.push_back(c->name());
  return names;
}

TEST_F(SceneFileTest, TemplatesGiveTheirShapeAndEachUseOverridesIt) {
  ASSERT_EQ(Load("Templates"), "");

  // As the shared template has it.
  GameObject* plain = Find("Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->sprite()->sprite, Name("star"));
  EXPECT_EQ(plain->sprite()->color, (Color{1, 1, 0, 1}));
  EXPECT_NE(plain->collider(), nullptr);
  EXPECT_EQ(plain->GetBehaviour<SceneProbe>()->Label, "next");
  EXPECT_THAT(ChildNames(*plain), ElementsAre("Label", "Arrow"));
  EXPECT_EQ(Find("Plain/Label")->Get<engine::Text>()->text, "Next");

  GameObject* custom = Find("Custom");
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->local_position(), (Vec3{3, 0, 0}));
  // Nested objects merge key by key: the colour changes, the id and order stay.
  EXPECT_EQ(custom->sprite()->sprite, Name("star"));
  EXPECT_EQ(custom->sprite()->sorting_order, 5);
  EXPECT_EQ(custom->sprite()->color, (Color{1, 0, 0, 1}));
  // Behaviours merge by class: still one probe, with one field changed.
  ASSERT_EQ(custom->behaviours().size(), 1u);
  EXPECT_EQ(custom->GetBehaviour<SceneProbe>()->Count, 7);
  EXPECT_EQ(custom->GetBehaviour<SceneProbe>()->Label, "next");
  // Children merge by name: Label is changed in place, Badge is added after the others.
  EXPECT_THAT(ChildNames(*custom), ElementsAre("Label", "Arrow", "Badge"));
  const engine::Text* label = Find("Custom/Label")->Get<engine::Text>();
  EXPECT_EQ(label->text, "Go");
  EXPECT_EQ(label->font_size, 0.5f);
  // Tweens merge by id: Custom's pulse takes 0.2 s where the template's takes 0.5 s.
  Frames(14);
  EXPECT_FLOAT_EQ(custom->local_scale().x, 1.1f);
  EXPECT_LT(plain->local_scale().x, 1.08f);

  // A template built on a template; a short form over a long one; a component dropped.
  GameObject* gold = Find("Gold");
  EXPECT_EQ(gold->sprite()->sprite, Name("star"));
  EXPECT_EQ(gold->local_scale(), (Vec3{2, 2, 2}));
  ASSERT_NE(gold->collider(), nullptr);
  EXPECT_TRUE(gold->collider()->trigger);
  GameObject* bare = Find("Bare");
  EXPECT_EQ(bare->sprite()->sprite, Name("coin"));
  EXPECT_EQ(bare->collider(), nullptr);
}

}  // namespace
}  // namespace scenefile::testing
