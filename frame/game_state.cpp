/*
 * Gives the two holders of play state access by number, access by name and a way back to their
 * start values. The numbered lookups hand out the flags themselves, so callers read and write the
 * real state. The registrations tie names to the same variables, a snapshot of them is taken
 * during start-up, and ResetForTests writes that snapshot back. The order of definitions matters:
 * the snapshot has to stay below both registrations.
 */
#include <nlohmann/json.hpp>

#include "frame/game_manager.h"
#include "frame/game_manager_f_live.h"
#include "platform/engine/shared_values.h"

namespace game {

// Counts from 1, so ItemDragged(1) is Item_1_Dragged, held at position 0 of the table. The result
// is a reference and can be assigned to.
bool& GameManager::ItemDragged(int k) {
  static bool* const flags[] = {&Item_1_Dragged,  &Item_2_Dragged,  &Item_3_Dragged,  &Item_4_Dragged,
                                &Item_5_Dragged,  &Item_6_Dragged,  &Item_7_Dragged,  &Item_8_Dragged,
                                &Item_9_Dragged,  &Item_10_Dragged, &Item_11_Dragged, &Item_12_Dragged,
                                &Item_13_Dragged, &Item_14_Dragged, &Item_15_Dragged, &Item_16_Dragged};
  static bool spare = false;  // an index outside the list writes nowhere that matters
  // The comma clears the spare before returning it, so a write through a bad index is forgotten by
  // the next such call: after ItemDragged(17) = true, ItemDragged(17) reads false.
  if (k < 1 || k > 16) return spare = false, spare;
  return *flags[k - 1];
}

// Counts from 0, unlike GameManager::ItemDragged: here 0 is Item_1_Dragged and 4 is
// Item_5_Dragged. Callers must be ready for nullptr outside that range.
bool* GameManager_F_Live::Delivered(int k) {
  static bool* const flags[] = {&Item_1_Dragged, &Item_2_Dragged, &Item_3_Dragged, &Item_4_Dragged, &Item_5_Dragged};
  return k >= 0 && k < 5 ? flags[k] : nullptr;
}

// A count above 5 clears the five flags and skips the rest; zero or less clears nothing.
// Knife_FruitCutting_Dragged is not among them and keeps its value.
void GameManager_F_Live::ClearDelivered(int count) {
  for (int k = 0; k < count; ++k)
    if (bool* flag = Delivered(k)) *flag = false;
}

// Both holders, readable by name for scripted play and tests.
ENGINE_SHARED_VALUES(GameManager_F_Live) {
  // A value must be added here to be reset as well as read: RestoreStartValues walks these
  // entries, so a field left out would carry over from one test to the next.
  v.Add("Item_1_Dragged", &GameManager_F_Live::Item_1_Dragged);
  v.Add("Item_2_Dragged", &GameManager_F_Live::Item_2_Dragged);
  v.Add("Item_3_Dragged", &GameManager_F_Live::Item_3_Dragged);
  v.Add("Item_4_Dragged", &GameManager_F_Live::Item_4_Dragged);
  v.Add("Item_5_Dragged", &GameManager_F_Live::Item_5_Dragged);
  v.Add("Knife_FruitCutting_Dragged", &GameManager_F_Live::Knife_FruitCutting_Dragged);
  v.Add("FruitSelected_IceCreamMakng", &GameManager_F_Live::FruitSelected_IceCreamMakng);
  v.Add("FruitCutting_IceCreamMakng", &GameManager_F_Live::FruitCutting_IceCreamMakng);
  v.Add("CurrentConeSelected", &GameManager_F_Live::CurrentConeSelected);
  v.Add("FlavourCreamSelected", &GameManager_F_Live::FlavourCreamSelected);
  v.Add("Flavour_CreamSelected", &GameManager_F_Live::Flavour_CreamSelected);
  v.Add("CurrentCandies_Decoration", &GameManager_F_Live::CurrentCandies_Decoration);
  v.Add("CurrentFruit_Decoration", &GameManager_F_Live::CurrentFruit_Decoration);
  v.Add("CurrentChocolate_Decoration", &GameManager_F_Live::CurrentChocolate_Decoration);
  v.Add("CurrentSprinkle_Decoration", &GameManager_F_Live::CurrentSprinkle_Decoration);
  v.Add("CandyIconClicked", &GameManager_F_Live::CandyIconClicked);
  v.Add("FruitIconClicked", &GameManager_F_Live::FruitIconClicked);
  v.Add("ChocolateIconClicked", &GameManager_F_Live::ChocolateIconClicked);
  v.Add("SprinklesIconClicked", &GameManager_F_Live::SprinklesIconClicked);
}

ENGINE_SHARED_VALUES(GameManager) {
  // Takes the address of the returned reference, which is the flag itself. The loop must stay
  // within 1 to 16, since 17 would register the spare flag under an item's name.
  for (int k = 1; k <= 16; ++k) v.Add("Item_" + std::to_string(k) + "_Dragged", &GameManager::ItemDragged(k));
  v.Add("Item_6_7_8_Dragged", &GameManager::Item_6_7_8_Dragged);
  v.Add("Item_3And4_Dragged", &GameManager::Item_3And4_Dragged);
  v.Add("ItemsWeightCalculated", &GameManager::ItemsWeightCalculated);
  v.Add("CurrentItemWeight", &GameManager::CurrentItemWeight);
  v.Add("TotalIngreidentsPrice", &GameManager::TotalIngreidentsPrice);
  v.Add("CashPaidByCustomer", &GameManager::CashPaidByCustomer);
  v.Add("CashChangeToCustomer", &GameManager::CashChangeToCustomer);
  v.Add("DustOnFloor_1", &GameManager::DustOnFloor_1);
  v.Add("DustOnFloor_2", &GameManager::DustOnFloor_2);
  v.Add("DustOnFloor_3", &GameManager::DustOnFloor_3);
  v.Add("WaterOnFloor_1", &GameManager::WaterOnFloor_1);
  v.Add("WaterOnFloor_2", &GameManager::WaterOnFloor_2);
  v.Add("WaterOnFloor_3", &GameManager::WaterOnFloor_3);
  v.Add("MoveOut_MopObject", &GameManager::MoveOut_MopObject);
  v.Add("ItemsPanel1_PackingMode", &GameManager::ItemsPanel1_PackingMode);
  v.Add("ItemsPanel2_PackingMode", &GameManager::ItemsPanel2_PackingMode);
  v.Add("ItemsPanel3_PackingMode", &GameManager::ItemsPanel3_PackingMode);
}

namespace {

// Taken while the program starts, after both holders are registered above and before any code
// runs: the initialisers in the headers stay the one place the start values are written.
const engine::Value kStartValues = engine::SharedValues::Get().Snapshot();

// Looks up the holder and then each entry by name, so the text passed in must equal the name used
// at registration. The snapshot is reliable because the values start from constants, set before
// any start-up code runs, and definitions in one source file are initialised from top to bottom.
void RestoreStartValues(const std::string& holder) {
  for (const engine::SharedValues::Entry& e : engine::SharedValues::Get().holders().at(holder))
    e.set(kStartValues.at(holder).at(e.name));
}

}  // namespace

// Restores this holder alone; a test that touches both sides needs both resets.
void GameManager_F_Live::ResetForTests() { RestoreStartValues("GameManager_F_Live"); }
void GameManager::ResetForTests() { RestoreStartValues("GameManager"); }

}  // namespace game
