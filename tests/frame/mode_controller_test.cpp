// The mode controller base: its tween ends reach the mode's own object, and a list it lacks an
// entry of is reported under the name its class table gives the field.
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"
#include "frame/mode_controller.h"
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Holds a list that is registered in the base's class table, so the tests can check how a field
// inherited by a mode is reported.
class BaseOfModes : public engine::Behaviour {
  ENGINE_CLASS(BaseOfModes)
 public:
  std::vector<engine::ObjectRef> Hints;
};
ENGINE_DEFINE_CLASS(BaseOfModes, engine::Behaviour, c) { c.Field("Hints", &BaseOfModes::Hints); }

class TinyMode : public ModeController<TinyMode, BaseOfModes> {
  ENGINE_CLASS(TinyMode)
 public:
  std::vector<engine::ObjectRef> Items;
  std::vector<int> Untabled;
  int turned = 0;
  void Turned() { ++turned; }
};
// Untabled has no row here, so a missing entry in it can be reported with the class name alone.
// Turned needs its row because the tweens are given it by name.
ENGINE_DEFINE_CLASS(TinyMode, BaseOfModes, c) {
  c.Field("Items", &TinyMode::Items);
  c.Method("Turned", &TinyMode::Turned);
}

class ModeBase : public FrameTest {};

TEST_F(ModeBase, ItsTweenEndsReachItsOwnObjectAndItIsTheClassInstance) {
  engine::GameObject& o = Make("Tiny");
  TinyMode& mode = o.AddBehaviour<TinyMode>();
  EXPECT_EQ(TinyMode::instance, &mode);
  engine::GameObject& lid = Make("Lid");
  // The turn ends after 0.5 s, at frame 30. The scale waits 0.25 s and runs 0.5 s, so it ends near
  // frame 45: one call is counted at 30 frames and two at 50.
  mode.RotateGameObject_At_ZAxis(&lid, 90, 0.5f, 0, engine::Ease::kLinear, "Turned");
  mode.ScaleGameObject(&lid, 2, 3, 0.5f, 0.25f, engine::Ease::kLinear, "Turned");
  Frames(30);
  EXPECT_EQ(mode.turned, 1) << "the scale waits for its delay";
  Frames(20);
  EXPECT_EQ(mode.turned, 2);
  EXPECT_NEAR(lid.local_rotation().z, 90, 1e-3);
  EXPECT_NEAR(lid.local_scale().y, 3, 1e-3);
}

TEST_F(ModeBase, AMissingEntryIsNamedAsTheClassTableNamesTheField) {
  TinyMode& mode = Make("Tiny").AddBehaviour<TinyMode>();
  engine::Log::Drain();
  EXPECT_EQ(EntryOf(mode, mode.Items, 2), nullptr);
  // The list belongs to the base class, but the report must carry the name of the mode that was
  // asked.
  EXPECT_EQ(EntryOf(mode, mode.Hints, 0), nullptr);
  EXPECT_EQ(ListAt(mode, mode.Untabled, 1), nullptr);
  EXPECT_THAT(engine::Log::Drain(),
              ElementsAre(HasSubstr("TinyMode.Items has no entry 2 (it has 0)"),
                          HasSubstr("TinyMode.Hints has no entry 0"), HasSubstr("TinyMode has no entry 1")));
}

TEST_F(ModeBase, AModeStartClearsOnlyItsOwnDeliveredFlags) {
  // Index k stands for Item_(k+1)_Dragged, and 0 to 4 are the valid indexes. Clearing 2 resets
  // indexes 0 and 1 and must leave Item_3 set.
  for (int k = 0; k < 5; ++k) *GameManager_F_Live::Delivered(k) = true;
  GameManager_F_Live::ClearDelivered(2);
  EXPECT_FALSE(GameManager_F_Live::Item_1_Dragged);
  EXPECT_FALSE(GameManager_F_Live::Item_2_Dragged);
  EXPECT_TRUE(GameManager_F_Live::Item_3_Dragged);
  // Out of range on either side gives null, so a caller must test the pointer before writing
  // through it.
  EXPECT_EQ(GameManager_F_Live::Delivered(5), nullptr);
  EXPECT_EQ(GameManager_F_Live::Delivered(-1), nullptr);
}

}  // namespace
}  // namespace game::testing
