/*
 * Connects the knife's drag to the live fruit popup: names, target and start marker are read from
 * the popup, and the delivery and the hints are passed back to it. With no popup live, Rules
 * returns false and the other two methods do nothing.
 */
#include "factory/fruit_cutting_drag_script.h"

#include "factory/fruit_selection_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"

namespace game {

bool FruitCutting_DragScript::Rules(DragRules& rules) {
  const FruitsSelection_F_Live* popup = FruitsSelection_F_Live::instance;
  if (!popup) return false;
  const std::string* knife = ListAt(*popup, popup->DragItems_Name, 0);
  const engine::ObjectRef* zone =
      ListAt(*popup, popup->DragItem_TargetOjects, 0);
  guard_ = GameManager_F_Live::Knife_FruitCutting_Dragged;
  // The rule holds the guard's address, so the guard has to be a member: a local would be gone
  // once Rules returns.
  if (knife) rules.items.push_back({*knife, &guard_, zone ? zone->get() : nullptr});
  rules.start_marker = popup->CurrentDragItem_Pivot.get();
  rules.remove_collider = false;
  rules.pick_up = {&SoundController::Buttons, 14};
  rules.drop = {&SoundController::OtherzSounds, 12};
  return true;
}

void FruitCutting_DragScript::Delivered(int) {
  if (FruitsSelection_F_Live* popup = FruitsSelection_F_Live::instance) popup->Item_1_Dragged();
}

void FruitCutting_DragScript::ShowHints(int, bool dragging) {
  const FruitsSelection_F_Live* popup = FruitsSelection_F_Live::instance;
  if (!popup) return;
  // The two hints swap, so one shows at a time: 0 at rest, 1 during the drag.
  SetShown(EntryOf(*popup, popup->ItemsFaded_Indications, 0), !dragging);
  SetShown(EntryOf(*popup, popup->ItemsFaded_Indications, 1), dragging);
}

ENGINE_DEFINE_CLASS(FruitCutting_DragScript, DeliveryDrag, c) {}

}  // namespace game
