// The header row: the selected button grows, shows the selected image and cannot be tapped.
#include "selection/header_selection.h"
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

class Header : public FrameTest {
 protected:
  Header() {
    engine::GameObject& row = Make("Header");
    // The row is inactive while it is put together, so nothing that runs on activation can see
    // half-filled fields; the last line of the constructor switches it on.
    row.SetActive(false);
    engine::GameObject& buttons = Make("Buttons", &row);
    for (const char* name : {"Chef", "Baker", "Shopper"}) {
      // The position is worked out before the push, so tabs.size() is 0, 1 and 2 and the buttons
      // land at x -2, 0 and 2. One-unit buttons two units apart cannot catch each other's taps.
      engine::GameObject& b = Make(name, &buttons, {static_cast<float>(2 * tabs.size()) - 2, 3, 0});
      b.Add<engine::ScreenButton>().size = {1, 1};
      b.Add<engine::ScreenImage>().sprite = engine::Name("tab_plain");
      tabs.push_back(&b);
    }
    header = &row.AddBehaviour<HeaderSelection>();
    header->ParentObj = engine::ObjectRef(&buttons);
    header->SelectedImage = {engine::Name("tab_on")};
    header->PreviousImage = {engine::Name("tab_off")};
    header->CurrentCharacter = engine::ObjectRef(tabs[0]);
    row.SetActive(true);
  }
  // Press and release are queued at the same point and handled within the single frame run here.
  void Click(const engine::GameObject& tab) {
    const engine::Vec2 at = world.WorldToScreen(tab.position());
    world.input().Queue(engine::PointerPhase::kPress, at);
    world.input().Queue(engine::PointerPhase::kRelease, at);
    Frames(1);
  }
  static float Scale(const engine::GameObject* tab) { return tab->local_scale().x; }
  static std::string Image(const engine::GameObject* tab) { return tab->Get<engine::ScreenImage>()->sprite.str(); }
  static bool Tappable(const engine::GameObject* tab) { return tab->Get<engine::ScreenButton>()->interactable; }

  std::vector<engine::GameObject*> tabs;
  HeaderSelection* header = nullptr;
};

TEST_F(Header, TheRowStartsOnItsCurrentCharacterWhichGrowsSmoothlyAndCannotBeTapped) {
  EXPECT_EQ(HeaderSelection::instance, header);
  Frames(1);
  ASSERT_EQ(header->AllButtons.size(), 3u);
  EXPECT_EQ(header->AllButtons[2].get(), tabs[2]) << "in child order";
  // One frame covers a sixth of the way from 1 to 1.05, which is about 1.0083; a jump straight to
  // full size would fail here.
  EXPECT_NEAR(Scale(tabs[0]), 1 + 0.05f / 6, 1e-4) << "a sixth of the way in a sixtieth of a second";
  Frames(60);
  EXPECT_NEAR(Scale(tabs[0]), 1.05f, 1e-4);
  EXPECT_EQ(Image(tabs[0]), "tab_on");
  EXPECT_FALSE(Tappable(tabs[0]));
  EXPECT_EQ(Image(tabs[1]), "tab_plain") << "the others are left alone until they have been selected";
}

TEST_F(Header, ChoosingAnotherButtonHandsTheHighlightOver) {
  Frames(60);
  Click(*tabs[0]);  // untappable: nothing changes
  EXPECT_EQ(header->SelectedObject.get(), tabs[0]);
  Click(*tabs[1]);
  Frames(60);
  EXPECT_NEAR(Scale(tabs[1]), 1.05f, 1e-4);
  EXPECT_FALSE(Tappable(tabs[1]));
  EXPECT_NEAR(Scale(tabs[0]), 1.0f, 1e-4);
  EXPECT_EQ(Image(tabs[0]), "tab_off");
  EXPECT_TRUE(Tappable(tabs[0]));
  Click(*tabs[0]);
  EXPECT_EQ(header->SelectedObject.get(), tabs[0]) << "tappable again once another was chosen";
}

TEST_F(Header, ShowingTheRowAgainStartsOnTheCurrentCharacterAndFreesTheButtonThatWasSelected) {
  // This moves the selection to the third button, while CurrentCharacter still names the first.
  Click(*tabs[2]);
  Frames(60);
  // Hiding and showing happen with no frame between them, so the old button must be freed by the
  // switch itself or in the frames after it.
  header->object().SetActive(false);
  header->object().SetActive(true);
  Frames(60);
  EXPECT_EQ(header->SelectedObject.get(), tabs[0]);
  EXPECT_NEAR(Scale(tabs[2]), 1.0f, 1e-4);
  EXPECT_TRUE(Tappable(tabs[2])) << "not left large and untappable";
}

}  // namespace
}  // namespace game::testing
