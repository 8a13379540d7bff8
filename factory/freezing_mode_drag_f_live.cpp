/*
 * Supplies the freezing mode's part of a delivery drag: one item, its target, its sounds, its
 * hints and the bowl's layer orders. It keeps no state and asks for the live mode on each call.
 */
#include "factory/freezing_mode_drag_f_live.h"

#include "factory/freezing_mode_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"

namespace game {
namespace {

constexpr int kHeldOrder = 62;  // the bowl's first layer while held

}  // namespace

bool FreezingMode_Drag_F_Live::Rules(DragRules& rules) {
  const FreezingMode_F_Live* mode = FreezingMode_F_Live::instance;
  // False means there is nothing to drag, with no mode live or no item named; it also guards the
  // read of entry 0.
  if (!mode || mode->DragItems_Name.empty()) return false;
  rules.items.push_back({mode->DragItems_Name[0], &GameManager_F_Live::Item_1_Dragged,
                         EntryOf(*mode, mode->DragItem_TargetOjects, 0)});
  rules.start_marker = mode->CurrentDragItem_Pivot.get();
  rules.raised_order = kHeldOrder;
  rules.pick_up = {&SoundController::Buttons, 14};
  rules.drop = {&SoundController::OtherzSounds, 12};
  return true;
}

void FreezingMode_Drag_F_Live::Delivered(int) {
  if (FreezingMode_F_Live* mode = FreezingMode_F_Live::instance) mode->Item_1_Dragged();
}

void FreezingMode_Drag_F_Live::ShowHints(int, bool dragging) {
  const FreezingMode_F_Live* mode = FreezingMode_F_Live::instance;
  if (!mode) return;
  SetShown(mode->Hint(0), !dragging);
  SetShown(mode->Hint(1), dragging);
}

void FreezingMode_Drag_F_Live::SetDrawOrder(int order) {
  FreezingMode_F_Live* mode = FreezingMode_F_Live::instance;
  if (!mode) return;
  // The held order serves as the signal, and any other value brings the resting orders back. Both
  // sets rank the layers alike, with layer 3 lowest and layer 2 highest, so lifting the bowl does
  // not reshuffle it.
  if (order == kHeldOrder) mode->SetBowlLayerOrders({62, 63, 64, 61});
  else mode->SetBowlLayerOrders({15, 17, 20, 9});
}

ENGINE_DEFINE_CLASS(FreezingMode_Drag_F_Live, DeliveryDrag, c) {}

}  // namespace game
