/*
 * Describes the shape mode's one draggable bowl to the drag base class, and passes drops, hints
 * and draw orders on to the current mode instance, doing nothing when there is none.
 */
#include "factory/shape_mode_drag_f_live.h"

#include "factory/mixing_object_steps.h"
#include "factory/shape_mode_f_live.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"

namespace game {
namespace {

// The bowl keeps its layers' orders while lifted; only putting it back sets them.
constexpr int kLifted = 1;

}  // namespace

bool ShapeMode_Drag_F_Live::Rules(DragRules& rules) {
  const ShapeMode_F_Live* mode = ShapeMode_F_Live::instance;
  if (!mode || mode->DragItems_Name.empty()) return false;
  // The rule holds the address of the class-wide flag that the mode's OnStart clears, so both must
  // keep using the same flag.
  rules.items.push_back({mode->DragItems_Name[0], &GameManager_F_Live::Item_1_Dragged,
                         EntryOf(*mode, mode->DragItem_TargetOjects, 0)});
  rules.start_marker = mode->CurrentDragItem_Pivot.get();
  rules.raised_order = kLifted;
  rules.pick_up = {&SoundController::Buttons, 14};
  rules.drop = {&SoundController::OtherzSounds, 12};
  return true;
}

void ShapeMode_Drag_F_Live::Delivered(int) {
  if (ShapeMode_F_Live* mode = ShapeMode_F_Live::instance) mode->Item_1_Dragged();
}

void ShapeMode_Drag_F_Live::ShowHints(int, bool dragging) {
  const ShapeMode_F_Live* mode = ShapeMode_F_Live::instance;
  if (!mode) return;
  SetShown(mode->Hint(), !dragging);
  SetShown(mode->BowlPart(3), !dragging);
}

void ShapeMode_Drag_F_Live::SetDrawOrder(int order) {
  // Order 1 marks the lifted bowl and leaves the layers alone; other values give layers 0 to 3 the
  // orders 52, 53, 54 and 51.
  if (order == kLifted) return;
  if (ShapeMode_F_Live* mode = ShapeMode_F_Live::instance) mode->SetBowlLayerOrders({52, 53, 54, 51});
}

ENGINE_DEFINE_CLASS(ShapeMode_Drag_F_Live, DeliveryDrag, c) {}

}  // namespace game
