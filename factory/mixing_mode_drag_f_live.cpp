/*
 * Adapts the shared delivery drag to the mixing mode. Rules describes the items, their common drop
 * zone and the pick-up and drop sounds, and the other overrides pass deliveries, hints and draw
 * orders on to the mode. An item's index k is its place in DragItems_Name.
 */
#include "factory/mixing_mode_drag_f_live.h"

#include "factory/mixing_draw_orders.h"
#include "factory/mixing_mode_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"

namespace game {
namespace {

constexpr int kItems = 5;
constexpr int kRaisedOrder = 50;
constexpr int kRestOrder = 21;

// Which of the five items this object is, by name; -1 when none.
int ItemOf(const MixingMode_F_Live& mode, const engine::GameObject& object) {
  for (int k = 0; k < kItems && k < static_cast<int>(mode.DragItems_Name.size()); ++k)
    if (mode.DragItems_Name[k] == object.name()) return k;
  // SetMixingDrawOrder ignores a negative index, so an object with an unlisted name keeps its
  // orders.
  return -1;
}

}  // namespace

bool MixingMode_Drag_F_Live::Rules(DragRules& rules) {
  const MixingMode_F_Live* mode = MixingMode_F_Live::instance;
  if (!mode) return false;
  const engine::ObjectRef* zone = ListAt(*mode, mode->DragItem_TargetOjects, 0);
  // Items are pushed in list order, so that position k matches delivered flag k.
  for (int k = 0; k < kItems && k < static_cast<int>(mode->DragItems_Name.size()); ++k)
    rules.items.push_back({mode->DragItems_Name[k], GameManager_F_Live::Delivered(k), zone ? zone->get() : nullptr});
  rules.start_marker = mode->CurrentDragItem_Pivot.get();
  rules.raised_order = kRaisedOrder;
  rules.rest_order = kRestOrder;
  rules.pick_up = {&SoundController::Buttons, 14};
  rules.drop = {&SoundController::OtherzSounds, 12};
  return true;
}

void MixingMode_Drag_F_Live::Delivered(int k) {
  if (MixingMode_F_Live* mode = MixingMode_F_Live::instance) mode->ItemDelivered(k);
}

void MixingMode_Drag_F_Live::ShowHints(int k, bool dragging) {
  const MixingMode_F_Live* mode = MixingMode_F_Live::instance;
  if (!mode) return;
  // The two hints alternate: the bowl's mark shows during a drag, the item's own faded mark
  // otherwise.
  SetShown(mode->MainBowlIndication.get(), dragging);
  SetShown(EntryOf(*mode, mode->ItemsFaded_Indications, k), !dragging);
}

// The order only tells held from resting. For 50 the milk gets 50 on its bottle and 53 on child 2;
// another value gives 21 and 26.
void MixingMode_Drag_F_Live::SetDrawOrder(int order) {
  if (const MixingMode_F_Live* mode = MixingMode_F_Live::instance)
    SetMixingDrawOrder(object(), ItemOf(*mode, object()), order == kRaisedOrder);
}

ENGINE_DEFINE_CLASS(MixingMode_Drag_F_Live, DeliveryDrag, c) {}

}  // namespace game
