// Play state of the supermarket side that crosses modes. Class-wide values only.
#pragma once

namespace game {

struct GameManager {
  // Item_k_Dragged for k = 1..16: item k of the current mode has been delivered.
  static inline bool Item_1_Dragged = false, Item_2_Dragged = false, Item_3_Dragged = false,
                     Item_4_Dragged = false, Item_5_Dragged = false, Item_6_Dragged = false,
                     Item_7_Dragged = false, Item_8_Dragged = false, Item_9_Dragged = false,
                     Item_10_Dragged = false, Item_11_Dragged = false, Item_12_Dragged = false,
                     Item_13_Dragged = false, Item_14_Dragged = false, Item_15_Dragged = false,
                     Item_16_Dragged = false;
  static inline bool Item_6_7_8_Dragged = false;
  static inline bool Item_3And4_Dragged = false;
  static inline bool ItemsWeightCalculated = false;
  static inline int CurrentItemWeight = 0;
  static inline int TotalIngreidentsPrice = 0;
  static inline int CashPaidByCustomer = 0;
  static inline int CashChangeToCustomer = 0;
  static inline bool DustOnFloor_1 = false, DustOnFloor_2 = false, DustOnFloor_3 = false;
  static inline bool WaterOnFloor_1 = false, WaterOnFloor_2 = false, WaterOnFloor_3 = false;
  static inline bool MoveOut_MopObject = false;
  static inline bool ItemsPanel1_PackingMode = false, ItemsPanel2_PackingMode = false,
                     ItemsPanel3_PackingMode = false;

  static bool& ItemDragged(int k);  // Item_k_Dragged for k in 1..16 (a spare flag otherwise)
  static void ResetForTests();
};

}  // namespace game
