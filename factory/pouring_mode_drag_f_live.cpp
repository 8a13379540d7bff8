/*
 * Supplies what the shared delivery drag needs for the bowl and the pack. The same class serves
 * both objects: Rules lists the two items with their names, delivered flags and common target, and
 * the other overrides act on an item's number or find it from the object's name. Nothing is stored
 * here; each call looks up the live pouring mode and does nothing without one.
 */
#include "factory/pouring_mode_drag_f_live.h"

#include "factory/mixing_object_steps.h"
#include "factory/pouring_mode_f_live.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"

namespace game {
namespace {

// These numbers index DragItems_Name, the delivered flags and kLooks alike, so the order of all
// three must agree.
constexpr int kBowl = 0;
constexpr int kPack = 1;
constexpr int kHeldOrder = 62;  // both items start their raised orders here
constexpr int kInletHint = 1;   // shown on the machine while an item is held

// What hides under the finger: the item's own hint and one of its parts.
struct HeldLook {
  int own_hint;
  // A pointer to member, since the table is fixed while the list belongs to whichever mode is live
  // when ShowHints runs.
  PouringMode_F_Live::Objects PouringMode_F_Live::*parts;
  const char* parts_name;
  int hidden_part;
};

const HeldLook kLooks[] = {
    {0, &PouringMode_F_Live::MainBowl_Objects, "PouringMode_F_Live.MainBowl_Objects", 3},
    {2, &PouringMode_F_Live::Item1_Objects, "PouringMode_F_Live.Item1_Objects", 3},
};

// Gives -1 for a name that is not listed, which matches no case in SetDrawOrder, so the orders
// stay as they are.
int ItemOf(const PouringMode_F_Live& mode, const engine::GameObject& object) {
  for (int k : {kBowl, kPack})
    if (k < static_cast<int>(mode.DragItems_Name.size()) && mode.DragItems_Name[k] == object.name()) return k;
  return -1;
}

}  // namespace

bool PouringMode_Drag_F_Live::Rules(DragRules& rules) {
  const PouringMode_F_Live* mode = PouringMode_F_Live::instance;
  if (!mode) return false;
  engine::GameObject* inlet = EntryOf(*mode, mode->DragItem_TargetOjects, 0);
  for (int k : {kBowl, kPack})
    if (k < static_cast<int>(mode->DragItems_Name.size()))
      rules.items.push_back({mode->DragItems_Name[k], GameManager_F_Live::Delivered(k), inlet});
  rules.start_marker = mode->CurrentDragItem_Pivot.get();
  rules.raised_order = kHeldOrder;
  rules.pick_up = {&SoundController::Buttons, 14};
  rules.drop = {&SoundController::OtherzSounds, 12};
  return true;
}

void PouringMode_Drag_F_Live::Delivered(int k) {
  PouringMode_F_Live* mode = PouringMode_F_Live::instance;
  if (!mode) return;
  if (k == kBowl) mode->Item_1_Dragged();
  else mode->Item_2_Dragged();
}

void PouringMode_Drag_F_Live::ShowHints(int k, bool dragging) {
  const PouringMode_F_Live* mode = PouringMode_F_Live::instance;
  // kLooks has entries for 0 and 1 only, so other numbers are turned away before the lookup.
  if (!mode || k < 0 || k > kPack) return;
  const HeldLook& look = kLooks[k];
  SetShown(mode->Hint(look.own_hint), !dragging);
  SetShown(mode->Hint(kInletHint), dragging);
  SetShown(EntryOf(mode->*look.parts, look.hidden_part, look.parts_name), !dragging);
}

void PouringMode_Drag_F_Live::SetDrawOrder(int order) {
  PouringMode_F_Live* mode = PouringMode_F_Live::instance;
  if (!mode) return;
  // Rules passes the same kHeldOrder as the raised order, so 62 means held and any other value
  // puts the item back on its fixed resting orders.
  const bool held = order == kHeldOrder;
  switch (ItemOf(*mode, object())) {
    case kBowl:
      if (held) mode->SetBowlLayerOrders({62, 63, 64, 61});
      else mode->SetBowlLayerOrders({15, 17, 20, 9});
      break;
    case kPack:
      if (held) mode->SetPackOrders(62, 65);
      else mode->SetPackOrders(21, 25);
      break;
  }
}

ENGINE_DEFINE_CLASS(PouringMode_Drag_F_Live, DeliveryDrag, c) {}

}  // namespace game
