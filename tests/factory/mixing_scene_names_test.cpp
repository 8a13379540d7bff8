// The names the factory scene's data uses to reach the mixing mode and its fruit popup: every
// field, the lists the code indexes with the length a scene must give them, and every method
// that buttons, tween ends and animation events call. A misspelt name here would only show when
// the scene is refused, so they are checked letter for letter.
#include "factory/fruit_bowl_item_selection_f_live.h"
#include "factory/fruit_bowl_selection.h"
#include "factory/fruit_cutting_script.h"
#include "factory/fruit_selection_f_live.h"
#include "factory/fruit_selection_item_f_live.h"
#include "factory/mixing_beater_hold.h"
#include "factory/mixing_mode_f_live.h"
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

// What a scene may name in one class. The reference points at the class's own registered
// description, so the names are checked against what the engine will look up.
struct SceneNames {
  const engine::ClassInfo& cls;
  // The number is the shortest list the code can work with, because it reads entries by index. A
  // field that is a single object, or a list of free length, has 0.
  std::vector<std::pair<const char*, size_t>> fields;  // name, entries a scene must give (0: any)
  std::vector<const char*> methods;
};

// The spellings must match the registrations exactly, odd ones such as DragItem_TargetOjects,
// FruitItems_OkButons and RewarVideoAdButtonClicked_FruitSelection included. Correcting one on one
// side alone would break the lookup. The check goes from this table to the classes, so a name
// added to a class is covered only once it is entered here too.
std::vector<SceneNames> AllNames() {
  return {
      {MixingMode_F_Live::StaticClass(),
       {{"DragItems", 5}, {"DragItems_Name", 5}, {"DragItem_TargetOjects", 1}, {"CurrentDragItem_Pivot", 0},
        {"ItemsFaded_Indications", 5}, {"MainBowlIndication", 0}, {"Items", 5}, {"MainBowl", 0},
        {"IceCreamBowl", 0}, {"IceCreamBowl_FrontImage", 0}, {"MainBowl_Ingredients", 6},
        {"Particles_DragItems", 1}, {"EggBroken_Objects", 2}, {"FruitBowl", 0}, {"FruitSelection_Popup", 0},
        {"FruitItems_Sprites", 1}, {"SingleFruits_OBJS", 1}, {"Beater_OBJS", 4}, {"Salt", 0}, {"WaterJug", 0},
        {"LoadingBarObj", 0}, {"ItemSelection_Beater", 0}},
       {"Item_1_Dragged", "Item_2_Dragged", "Item_3_Dragged", "Item_4_Dragged", "Item_5_Dragged",
        "SetActiveTrue_BrokenEgg1", "SetActiveTrue_BrokenEgg2", "RotateFruitBowlAgain", "FruitAnimationCompleted",
        "SetFalse_AllSingleFruits_OBJS", "FruitMixerAnimationCompleted", "PlayAnimations_Item1",
        "MoveOutsideScreen_Item1", "PlayAnimation_EggBroken1", "PlayAnimation_EggBroken2", "PlayAnimations_Item3",
        "SetParentOf_SingleFruits", "Hide_DragItem4", "MilkInMainBowl_Scaled", "SetActiveTrue_Item2",
        "SetActiveTrue_Item5", "FruitBowl_ButtonClicked", "BeaterButtonClicked", "BeaterButton_NotClicked",
        "NextButtonClicked", "CurrentFruitSelected", "SetCurrentBeater_ForMixingMode", "StartFreezing_Gameplay",
        "BrokenEgg1_ButtonClicked", "BrokenEgg2_ButtonClicked"}},
      {FruitBowlSelection::StaticClass(),
       {{"Items", 0}, {"FruitItems_OkButons", 1}, {"NextButton", 0}, {"rewardIcons", 1}},
       {"SetEnabledFalse_FruitItems_OkButtons", "NextButton_FruitItemClicked"}},
      {FruitBowl_ItemSelection_F_Live::StaticClass(),
       {{"index", 0}, {"Particle1", 0}, {"Particle2", 0}},
       {"ItemSelected", "RewarVideoAdButtonClicked_FruitSelection"}},
      {FruitsSelection_F_Live::StaticClass(),
       {{"Items", 6}, {"Items_Indications", 6}, {"FruitRacks", 2}, {"Fruits", 6}, {"CurrentFruitObj", 0},
        {"Knife_Objs", 2}, {"FruitAnimations_Names", 6}, {"DragItems", 1}, {"DragItems_Name", 1},
        {"DragItem_TargetOjects", 1}, {"CurrentDragItem_Pivot", 0}, {"ItemsFaded_Indications", 2},
        {"Main_Particles", 1}, {"Sounds", 10}, {"NextButton", 0}, {"FruitBowlSelection_Mode", 0}},
       {"SetEnabledFalse_FruitItemsAnimation", "FruitsSelection_KnifeAnimationCompleted", "AnimateFruit_Piece1",
        "AnimateFruit_Piece2", "AnimateFruit2_Piece1", "AnimateFruit2_Piece2", "AnimateFruit2_Piece3",
        "AnimateFruit3_Piece1", "AnimateFruit3_Piece2", "AnimateFruit4_Piece1", "AnimateFruit4_Piece2",
        "AnimateFruit4_Piece3", "AnimateFruit5_Piece1", "AnimateFruit5_Piece2", "AnimateFruit5_Piece3",
        "AnimateFruit6_Piece1", "AnimateFruit6_Piece2", "SetEnableFalse_AllFruitsItems",
        "Activate_FirstFruit_ForCutting", "Activate_SecondFruit_ForCutting", "Activate_ThirdFruit_ForCutting",
        "Activate_FourthFruit_ForCutting", "Activate_FifthFruit_ForCutting", "Activate_SixthFruit_ForCutting",
        "AddDragScript_Knife", "MoveIn_FruitRacks", "SetActiveTrue_AllFruitsButtons", "PlayStarParticles",
        "PlaySound_UseKnife", "ShowNextButton", "NextButton_FruitPopupClicked", "Item_1_Dragged",
        "SetEnabledFalse_FruitItems_OkButtons"}},
      {Fruits_ItemSelection_F_Live::StaticClass(),
       {{"index", 0}, {"Particle1", 0}, {"Particle2", 0}, {"rewardIcons", 0}},
       {"RewarVideoAdButtonClicked_FruitSelection", "ItemSelected"}},
      {FruitCuttingScript::StaticClass(), {{"FruitPieces", 3}, {"Particles", 2}}, {}},
  };
}

// Needs no world or scene, since it reads only the class descriptions.
TEST(MixingSceneNames, EveryFieldAndMethodTheSceneNamesIsThereWithTheListLengthsTheCodeNeeds) {
  // The returned vector lives as long as the loop, so c and the names in it stay valid throughout.
  for (const SceneNames& c : AllNames()) {
    // The field and method names do not tell their class, and some, such as Items and index, occur
    // in several. The trace puts the class name into each failure.
    SCOPED_TRACE(c.cls.name());
    // Compares addresses, so finding some class of that name is not enough: the registry must
    // return this very description.
    EXPECT_EQ(engine::ClassRegistry::Get().Find(c.cls.name()), &c.cls);
    for (const auto& [name, min_items] : c.fields) {
      const engine::FieldInfo* f = c.cls.FindField(name);
      // An assertion and not an expectation, because the next line reads through f. A missing
      // field therefore ends the test at once, and the classes after it are not checked in that
      // run.
      ASSERT_NE(f, nullptr) << name;
      // The minimum must be equal, not just large enough. Sounds of the fruit popup needs 10: a
      // smaller minimum would let in a list that ends before the last index used, and a larger one
      // would refuse scenes that are fine.
      EXPECT_EQ(f->min_items, min_items) << name;
    }
    // A missing method is only noted and the loop goes on, so one run lists every misspelt method
    // of the class. FruitCuttingScript has an empty list and passes through without a check.
    for (const char* method : c.methods) EXPECT_NE(c.cls.FindMethod(engine::Name(method)), nullptr) << method;
  }
  // This class has no row in the table; only its presence in the registry under this name is
  // checked.
  EXPECT_NE(engine::ClassRegistry::Get().Find("BeaterHoldButton"), nullptr);
}

}  // namespace
}  // namespace game::testing
