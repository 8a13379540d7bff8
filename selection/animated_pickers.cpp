/*
 * Sets up four pickers on one shared base: each constructor hands AnimatedPicker a set of keys and
 * a table of three animation names, and ShowChoice plays the name that matches the chosen variant.
 * They part ways in LeadOn: the bowl and the shape show NextMode, the beater calls a method on a
 * live object, and the tray goes through the loading bar to a factory mode. The class definitions
 * at the end list the fields of each picker by name.
 */
#include "selection/animated_pickers.h"

#include "factory/ice_cream_making_f_live.h"
#include "frame/loading_bar.h"
#include "platform/engine/animation.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace game {
namespace {

using F = IceCreamMaking_F_Live;

const PickerKeys kBowl{keys::kBowlChoice, &F::CurrentBowlSelected_IceCream,
                       keys::kBowlUnlock};
const PickerKeys kBeater{keys::kBeaterChoice, &F::CurrentBeaterSelected_IceCream,
                         keys::kBeaterUnlock};
const PickerKeys kShape{keys::kShapeChoice, &F::CurrentShapeSelected_IceCream,
                        keys::kShapeUnlock};
const PickerKeys kTray{keys::kTrayChoice, &F::CurrentTraySelected_IceCream,
                       keys::kTrayUnlock};

// In variant order, so the first name belongs to variant 1. AnimatedPicker keeps only a reference
// to its table, so these must outlive the pickers; a temporary table would leave it dangling.
const AnimatedPicker::States kBowlStates{"ItemSelection_Anim", "ItemSelection_Anim_2", "ItemSelection_Anim_3"};
const AnimatedPicker::States kItemStates{"ItemSelectionAnim_Item1", "ItemSelectionAnim_Item2",
                                         "ItemSelectionAnim_Item3"};
const AnimatedPicker::States kTrayStates{"ItemSelectionAnimations2_Item1", "ItemSelectionAnimations2_Item2",
                                         "ItemSelectionAnimations2_Item3"};

constexpr int kCakeCuttingMode = 7;  // the mode after the tray picker (which is Modes[6])

// The mixing mode is reached by the one method it answers for the beater, so this picker needs
// nothing of it but that name.
void HandBeaterToMixingMode(engine::World& world) {
  const engine::Name method("SetCurrentBeater_ForMixingMode");
  engine::GameObject* mode = nullptr;
  // The first live object with a behaviour that has the method wins. The walk goes on to the end,
  // but the test on `mode` makes it ignore later matches, and removed behaviours do not count.
  world.ForEachLive([&](engine::GameObject& o) {
    for (const auto& b : o.behaviours())
      if (!mode && !b->removed() && b->class_info().FindMethod(method)) mode = &o;
  });
  if (!mode) {
    engine::Log::Once("no-mixing-mode", engine::LogLevel::kWarning,
                      "no live mixing mode takes the chosen beater (SetCurrentBeater_ForMixingMode)");
    return;
  }
  // Called after the walk, so the method does not run in the middle of the iteration.
  mode->Call(method);
}

}  // namespace

// Variants count from 1 and the table from 0: variant 2 of the bowl reads states_[1],
// "ItemSelection_Anim_2". A type outside 1 to 3 would read past the array.
void AnimatedPicker::ShowChoice(int type) {
  engine::Animator& showcase = *ItemSelection_Obj;
  showcase.SetEnabled(true);
  const char* state = states_[static_cast<size_t>(type - 1)];  // type is a checked variant number
  // A missing animation is logged once for each picker path and state, and the method then returns
  // normally.
  if (!showcase.Play(engine::Name(state)))
    engine::Log::Once("picker-state:" + object().Path() + ":" + state, engine::LogLevel::kError,
                      "'" + object().Path() + "': the showcase has no animation '" + state + "'");
}

ItemSelection_IceCreamMaking_F_Live::ItemSelection_IceCreamMaking_F_Live() : AnimatedPicker(kBowl, kBowlStates) {}
// The beater and the shape share one table of animation names and differ only in their keys.
ItemSelection_BeaterNew_F_Live::ItemSelection_BeaterNew_F_Live() : AnimatedPicker(kBeater, kItemStates) {}
ItemSelection_Shapes_F_Live::ItemSelection_Shapes_F_Live() : AnimatedPicker(kShape, kItemStates) {}
ItemSelection_Tray_F_Live::ItemSelection_Tray_F_Live() : AnimatedPicker(kTray, kTrayStates) {}

void ItemSelection_BeaterNew_F_Live::LeadOn() {
  // No next object is named here, because the step onward is the method call that follows.
  HidePanelAndShow(nullptr);
  HandBeaterToMixingMode(world());
}

void ItemSelection_Tray_F_Live::LeadOn() {
  HidePanelAndShow(nullptr);
  // Stays null when there is no factory; the loading call below is then made with a null target.
  engine::GameObject* cutting = nullptr;
  if (const F* factory = F::instance) cutting = factory->ModeAt(kCakeCuttingMode);
  else engine::Log::Once("tray-no-factory", engine::LogLevel::kError, "no factory controller: the tray leads nowhere");
  ShowLoadingThenObject(LoadingObj.get(), cutting);
}

ENGINE_DEFINE_CLASS(AnimatedPicker, ItemPicker, c) {
  c.List("MainItems", &AnimatedPicker::MainItems, 3);
  c.Field("Particle", &AnimatedPicker::Particle);
  c.Field("ItemSelection_Obj", &AnimatedPicker::ItemSelection_Obj);
}
ENGINE_DEFINE_CLASS(ItemSelection_IceCreamMaking_F_Live, AnimatedPicker, c) {
  // NextMode is declared in the base but listed only for the bowl and the shape, the two pickers
  // whose LeadOn reads it. A new picker that uses it has to list it too.
  c.Field("NextMode", &AnimatedPicker::NextMode);
}
ENGINE_DEFINE_CLASS(ItemSelection_BeaterNew_F_Live, AnimatedPicker, c) {}
ENGINE_DEFINE_CLASS(ItemSelection_Shapes_F_Live, AnimatedPicker, c) { c.Field("NextMode", &AnimatedPicker::NextMode); }
ENGINE_DEFINE_CLASS(ItemSelection_Tray_F_Live, AnimatedPicker, c) {
  c.Field("LoadingObj", &ItemSelection_Tray_F_Live::LoadingObj);
}

}  // namespace game
