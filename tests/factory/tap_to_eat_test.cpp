// Tap-to-eat: one bite per press where the finger touched, the eat-again prompt once per
// filling, and the eat-again button.
#include "factory/tap_to_eat.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/tween.h"
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class TapToEatScript : public FrameTest {
 protected:
  TapToEatScript() {
    ice_cream = &Make("IceCream", nullptr, {0, 0, 0});
    ice_cream->Add<engine::SpriteRenderer>().sorting_order = 4;
    // Centred on the origin, the collider covers x -2 to 2 and y -3 to 3, so every press in these
    // tests lands on the ice cream.
    ice_cream->Add<engine::BoxCollider>().size = engine::Vec2{4, 6};
    ice_cream->SetActive(false);  // shown by the decoration's Next
    // The behaviour is added while the object is inactive, which leaves time to fill its
    // references below, and lets a test remove one, before Start runs it.
    eat = &ice_cream->AddBehaviour<TapToEatScript_F_Live>();
    engine::GameObject& mask = Make("Bite");
    mask.Add<engine::SpriteRenderer>().sprite = engine::Name("bite");
    mask.sprite()->sorting_order = 9;
    mask.SetActive(false);  // a template is never shown itself
    eat->Mask = &mask;
    eat->MyCamera = world.Find("Camera");
    eat->TapToEatText = Prompt("TapToEatText", true);
    eat->EatAgainText = Prompt("EatAgainText", false);
    // This is the number of bites that fills the ice cream: the first two leave the eat-again
    // prompt hidden and the third brings it up.
    eat->index = 3;
  }

  void Start() {
    ice_cream->SetActive(true);
    Frames(1);
  }
  // Press, optional move and release are all queued for one frame. The script therefore has to
  // place its bite from the press itself, not from where the pointer is when the frame ends.
  void Press(engine::Vec3 at, bool hold_and_move = false) {
    const engine::Vec2 pixel = world.WorldToScreen(at);
    world.input().Queue(engine::PointerPhase::kPress, pixel);
    if (hold_and_move) {
      const engine::Vec3 dragged_to = at + engine::Vec3{1, 1, 0};
      world.input().Queue(engine::PointerPhase::kMove, world.WorldToScreen(dragged_to));
    }
    world.input().Queue(engine::PointerPhase::kRelease, pixel);
    Frames(1);
  }
  std::vector<engine::GameObject*> Bites() const {
    // A bite is recognised as a child of the ice cream that carries the template's name. The
    // template stands outside the ice cream, so it is not counted.
    std::vector<engine::GameObject*> bites;
    for (engine::GameObject* child : ice_cream->children())
      if (child->name() == "Bite") bites.push_back(child);
    return bites;
  }
  engine::GameObject& Text(const engine::ObjectRef& ref) { return *ref; }
  bool Popping(const engine::ObjectRef& ref) { return ref->scene_tweens()->IsPlaying(engine::Name("ShowText")); }

  engine::GameObject* ice_cream = nullptr;
  TapToEatScript_F_Live* eat = nullptr;

 private:
  engine::GameObject* Prompt(const std::string& name, bool shown) {
    engine::GameObject& o = Make(name);
    o.SetActive(shown);
    engine::SceneTweens::Definition pop;
    pop.id = engine::Name("ShowText");
    pop.settings = engine::MakeSettings(engine::TweenKind::kScale, {1, 1, 1});
    // Half a second is 30 frames, so a wait of 60 frames is sure to outlast one pop.
    pop.settings.time = 0.5f;
    o.AddSceneTweens().Add(pop);
    return &o;
  }
};

TEST_F(TapToEatScript, StartsWithTheTapHintPoppingAndNoPromptLeftFromBefore) {
  // The flag is static, so a value left by an earlier ice cream carries over. Start has to clear
  // it, or the prompt would count as already shown and stay hidden.
  TapToEatScript_F_Live::ShowEatAgainOneTime = true;  // the eat-again prompt of the ice cream before
  Start();
  EXPECT_TRUE(Text(eat->TapToEatText).live());
  EXPECT_TRUE(Popping(eat->TapToEatText));
  for (int i = 0; i < eat->index; ++i) Press({0, 0, 0});
  EXPECT_TRUE(Text(eat->EatAgainText).live()) << "this ice cream's bites still bring the prompt";
}

TEST_F(TapToEatScript, EachPressLeavesOneBiteWhereTheFingerTouched) {
  Start();
  const engine::Vec3 touches[] = {{1, 1, 0}, {-1.5f, -2, 0}};
  // The finger moves on to (2, 2) while held. This must neither add a second bite nor shift the
  // first from (1, 1).
  Press(touches[0], /*hold_and_move=*/true);
  EXPECT_FALSE(Text(eat->TapToEatText).live()) << "the hint goes with the first bite";
  Press(touches[1]);
  const auto bites = Bites();
  ASSERT_EQ(bites.size(), 2u);
  ASSERT_EQ(eat->MaskPrefabs_TapToEat.size(), 2u);
  for (size_t i = 0; i < bites.size(); ++i) {
    EXPECT_EQ(eat->MaskPrefabs_TapToEat[i].get(), bites[i]);
    EXPECT_NEAR(bites[i]->position().x, touches[i].x, 1e-3) << "bite " << i;
    EXPECT_NEAR(bites[i]->position().y, touches[i].y, 1e-3) << "bite " << i;
    EXPECT_EQ(bites[i]->position().z, 0.0f);
    EXPECT_TRUE(bites[i]->live());
    EXPECT_EQ(bites[i]->sprite()->sprite, engine::Name("bite"));
    EXPECT_EQ(bites[i]->sprite()->sorting_order, 9) << "drawn over the ice cream";
  }
  EXPECT_FALSE(eat->Mask->live()) << "the template itself stays hidden";
}

TEST_F(TapToEatScript, ThePromptShowsOnceWhenTheBitesFillUpAndAgainAfterEatAgain) {
  Start();
  // The second round shows that eat-again also resets the once-only flag and the count; without
  // that the prompt would not come back after three new bites.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (int bite = 1; bite < eat->index; ++bite) Press({0, 0, 0});
    EXPECT_FALSE(Text(eat->EatAgainText).live());
    Press({0, 0, 0});
    EXPECT_TRUE(Text(eat->EatAgainText).live());
    EXPECT_TRUE(Popping(eat->EatAgainText));
    // The first pop must be over before the extra press, otherwise a tween still running could not
    // be told from one started anew.
    Frames(60);
    Press({0, 1, 0});
    EXPECT_FALSE(Popping(eat->EatAgainText)) << "a further bite does not pop the prompt again";

    eat->EatAginButtonClciked();
    // One frame is given for the removed bites to leave the ice cream's children before they are
    // counted.
    Frames(1);
    EXPECT_TRUE(Bites().empty());
    EXPECT_TRUE(eat->MaskPrefabs_TapToEat.empty());
    EXPECT_FALSE(Text(eat->EatAgainText).live());
  }
}

TEST_F(TapToEatScript, WithoutABiteTemplateAPressIsLoggedAndLeavesNoBite) {
  eat->Mask = engine::ObjectRef();
  Start();
  Press({0, 0, 0});
  Press({0, 0, 0});
  EXPECT_TRUE(Bites().empty());
  // Drain empties the log, so the lines are kept in a variable for the two checks that follow.
  const auto log = engine::Log::Drain();
  EXPECT_THAT(log, Contains(HasSubstr("no bite template (Mask)")));
  const auto about_mask = [](const std::string& line) { return line.find("(Mask)") != std::string::npos; };
  EXPECT_EQ(std::count_if(log.begin(), log.end(), about_mask), 1) << "once, not once a press";
}

}  // namespace
}  // namespace game::testing
