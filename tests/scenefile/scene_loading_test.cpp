// What a loaded scene looks like and does: components with their values, references that
// point forward or at objects kept from an earlier scene, and the order of the first steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/press_button.h"
#include "tests/scenefile/scene_test_support.h"

namespace scenefile::testing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Name;
using engine::Vec2;
using engine::Vec3;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Loads one scene and reads back component values object by object, then fires its events to show
// that the actions were wired as well as stored.
TEST_F(SceneFileTest, ComponentsTakeTheirValuesFromTheFile) {
  ASSERT_EQ(Load("Components"), "");

  GameObject* cone = Find("Cone");
  // ASSERT ends the test here, because the next lines read through the pointer; an EXPECT would
  // carry on and dereference null.
  ASSERT_NE(cone, nullptr);
  EXPECT_EQ(cone->tag(), Name("Player"));
  EXPECT_EQ(cone->local_position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(cone->local_rotation(), (Vec3{0, 0, 90}));
  EXPECT_EQ(cone->local_scale(), (Vec3{2, 3, 1}));
  ASSERT_NE(cone->sprite(), nullptr);
  EXPECT_EQ(cone->sprite()->sprite, Name("cone"));
  EXPECT_EQ(cone->sprite()->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(cone->sprite()->sorting_order, 4);
  EXPECT_EQ(cone->sprite()->size, (Vec2{2, 2}));
  EXPECT_TRUE(cone->sprite()->flip_x);
  ASSERT_NE(cone->collider(), nullptr);
  EXPECT_EQ(cone->collider()->size, (Vec2{1, 1}));
  EXPECT_EQ(cone->collider()->offset, (Vec2{0, 0.5f}));
  EXPECT_TRUE(cone->collider()->trigger);
  ASSERT_NE(cone->audio(), nullptr);
  EXPECT_EQ(cone->audio()->clip, Name("pop"));
  EXPECT_TRUE(cone->audio()->loop);
  EXPECT_EQ(cone->audio()->volume, 0.5f);
  ASSERT_NE(cone->particles(), nullptr);
  EXPECT_EQ(cone->particles()->count, 8);
  EXPECT_TRUE(cone->particles()->loop);
  EXPECT_EQ(cone->particles()->color, (Color{0, 1, 0, 1}));

  auto* probe = cone->GetBehaviour<SceneProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->Count, 2);
  EXPECT_EQ(probe->Speed, 1.5f);
  EXPECT_EQ(probe->Label, "cone");
  // Pointers are compared, so Voice must refer to the audio source on Cone itself, not merely one
  // with equal values.
  EXPECT_EQ(probe->Voice.get(), cone->audio());
  EXPECT_EQ(probe->Picture.id, Name("star"));
  // Firing the event directly needs no simulated press. The probe notes its argument, so the
  // journal shows both the method reached and the value 3 passed to it.
  cone->Get<engine::PressButton>()->on_press.Fire();
  EXPECT_THAT(Journal(), Contains("Cone.TakeInt(3)"));

  auto* bar = Find("Canvas/Bar")->Get<engine::ScreenImage>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->sprite, Name("coin"));
  EXPECT_EQ(bar->fill(), 0.25f);
  EXPECT_EQ(bar->fill_method, engine::FillMethod::kRadial);
  EXPECT_EQ(bar->size, (Vec2{4, 1}));
  auto* photo = Find("Canvas/Photo")->Get<engine::RawImage>();
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->picture, Name("downloaded-1"));
  EXPECT_EQ(photo->sorting_order, 7);
  GameObject* hint = Find("Canvas/Hint");
  auto* text = hint->Get<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "Tap!");
  EXPECT_EQ(text->align, engine::TextAlign::kLeft);
  EXPECT_EQ(text->font_size, 1.0f);
  EXPECT_FALSE(text->screen);
  // Hint must start hidden, and this has to be checked before Go is clicked, since that click is
  // what shows it.
  EXPECT_FALSE(hint->live());

  auto* go = Find("Canvas/Go")->Get<engine::ScreenButton>();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->size, (Vec2{3, 1}));
  EXPECT_EQ(go->sorting_order, 2);
  // One click has two effects to check: a call to Go's own probe, and Hint going live.
  go->Click();
  EXPECT_THAT(Journal(), Contains("Go.Hit()"));
  EXPECT_TRUE(hint->live());

  ASSERT_NE(world.main_camera(), nullptr);
  EXPECT_EQ(world.main_camera()->size, 6.0f);
  EXPECT_EQ(world.main_camera()->background, (Color{0, 0, 0, 1}));
}

// Covers references to an object, to a component, as a call's target and argument, and to a tween,
// all pointing forward in the file.
TEST_F(SceneFileTest, ReferencesMayPointAtObjectsWrittenLater) {
  ASSERT_EQ(Load("ForwardRefs"), "");
  GameObject* early = Find("Early");
  GameObject* deep = Find("Late/Deep");
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(early->GetBehaviour<SceneProbe>()->Target.get(), deep);
  // A field that needs an animator finds it on an object written later, too.
  EXPECT_EQ(early->GetBehaviour<SceneProbe>()->Showcase.get(), Find("Late")->animator());

  // The call lands on Deep with Early as its argument; TakeObject notes the argument's path, which
  // for a root object is just its name.
  early->Get<engine::PressButton>()->on_press.Fire();
  EXPECT_THAT(Journal(), Contains("Deep.TakeObject(Early)"));

  // Twenty steps of 1/60 s make a third of a second, enough for the timer to fire and the tween to
  // reach its final scale of 2.
  Frames(20);  // Early's timer restarts Late's grow tween, written after it
  EXPECT_EQ(Find("Late")->local_scale(), (Vec3{2, 2, 2}));
}

// Splash must be loaded first: it brings in Music, which survives the change of scene, while Logo
// goes with the old scene.
TEST_F(SceneFileTest, ALaterSceneReachesWhatAnEarlierSceneKept) {
  ASSERT_EQ(Load("Splash"), "");
  GameObject* music = Find("Music");
  ASSERT_EQ(Load("AfterSplash"), "");

  // The same pointer as before the second load proves that Music was kept, not destroyed and made
  // again under the same name.
  EXPECT_EQ(Find("Music"), music);
  EXPECT_EQ(Find("Logo"), nullptr);
  GameObject* button = Find("Button");
  auto* probe = button->GetBehaviour<SceneProbe>();
  EXPECT_EQ(probe->Target.get(), music);
  EXPECT_EQ(probe->Voice.get(), music->audio());
  // A button of the new scene calls a method on the kept object and passes it the text 'next'.
  button->Get<engine::PressButton>()->on_press.Fire();
  EXPECT_THAT(Journal(), Contains("Music.TakeText(next)"));
}

// The order of the three loads matters: the first fails because Music is not in the world yet, and
// the last finds Music but not the misspelt method.
TEST_F(SceneFileTest, KeptObjectsAreReachedOnlyOnceKeptAndOnlyByTheirOwnMethods) {
  EXPECT_THAT(Load("AfterSplash"),
              HasSubstr("fixtures/AfterSplash.json: Button: press_button.target: no object at path 'Music'"));
  ASSERT_EQ(Load("Splash"), "");
  EXPECT_THAT(Load("AfterSplashTypo"),
              HasSubstr("fixtures/AfterSplashTypo.json: Button: press_button.method: 'Music' has no behaviour with a "
                        "method 'TakeTxt' (did you mean 'TakeText'?)"));
  // The refused load changed nothing, so Splash is still the current scene.
  EXPECT_EQ(world.scene_name(), "Splash");
}

TEST_F(SceneFileTest, EveryBehaviourIsCreatedBeforeAnyBeforeFirstFrameStep) {
  ASSERT_EQ(Load("Lifecycle"), "");
  // No frame has run yet, so created is noted during the load itself. ElementsAre compares the
  // whole journal, so an extra, missing or reordered step fails.
  EXPECT_THAT(Journal(), ElementsAre("A.created", "A1.created", "B.created"));
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAre("A.created", "A1.created", "B.created", "A.start", "A1.start", "B.start"));

  // Only Hidden's two steps may be added after this frame; a second start from A, A1 or B would
  // break the match.
  Find("Hidden")->SetActive(true);  // an object loaded inactive starts its life when shown
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAre("A.created", "A1.created", "B.created", "A.start", "A1.start", "B.start",
                                     "Hidden.created", "Hidden.start"));
}

}  // namespace
}  // namespace scenefile::testing
