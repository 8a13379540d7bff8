/*
 * Holds what the one-tool cake modes have in common: it fills in the rules for dragging the tool,
 * swaps the two hints and looks up list entries under a name fit for messages. The mode's drag
 * calls in here, and the mode itself supplies the hint list and the arrival step.
 */
#include "cake/cake_drag_mode.h"

#include "factory/mixing_object_steps.h"
#include "frame/game_manager_f_live.h"

namespace game {

bool CakeDragMode::FillDragRules(DragRules& rules) const {
  // Entry 0 is read just below, which would be undefined on an empty list; false tells the drag
  // that it has no rules.
  if (DragItems_Name.empty()) return false;
  rules.items.push_back({DragItems_Name[0], &GameManager_F_Live::Item_1_Dragged,
                         EntryOf(DragItem_TargetOjects, 0, ListName("DragItem_TargetOjects"))});
  rules.start_marker = CurrentDragItem_Pivot.get();
  rules.raised_order = 1;  // read by the cake drags as "held"; each mode sets its own layers
  rules.rest_order = 0;
  rules.pick_up = {&SoundController::Buttons, 14};
  rules.drop = {&SoundController::OtherzSounds, 12};
  return true;
}

// One hint replaces the other: at rest hint 0 shows, during a drag hint 1.
void CakeDragMode::ShowDragHints(bool dragging) {
  SetShown(Hint(0), !dragging);
  SetShown(Hint(1), dragging);
}

engine::GameObject* CakeDragMode::Tool() const { return EntryOf(DragItems, 0, ListName("DragItems")); }

engine::GameObject* CakeDragMode::Hint(int i) const { return EntryOf(Hints(), i, ListName(HintsField())); }

std::string CakeDragMode::ListName(const char* field) const {
  return std::string(class_info().name()) + "." + field;
}

// Item_1_Dragged is pure virtual here, yet registering it once is enough: a call through the
// member pointer reaches the mode's own override.
ENGINE_DEFINE_CLASS(CakeDragMode, engine::Behaviour, c) {
  using M = CakeDragMode;
  c.List("DragItems", &M::DragItems, 1);
  c.List("DragItems_Name", &M::DragItems_Name, 1);
  c.List("DragItem_TargetOjects", &M::DragItem_TargetOjects, 1);
  c.Field("CurrentDragItem_Pivot", &M::CurrentDragItem_Pivot);
  c.Field("NextButton", &M::NextButton);
  c.Method("Item_1_Dragged", &M::Item_1_Dragged);
}

}  // namespace game
