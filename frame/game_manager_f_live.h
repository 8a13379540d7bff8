// Play state of the making side (ice cream and cakes) that crosses modes: the player's choices
// and which drag items have been delivered. Class-wide values only; nothing creates one.
#pragma once

namespace game {

struct GameManager_F_Live {
  static inline bool Item_1_Dragged = false;
  static inline bool Item_2_Dragged = false;
  static inline bool Item_3_Dragged = false;
  static inline bool Item_4_Dragged = false;
  static inline bool Item_5_Dragged = false;
  static inline bool Knife_FruitCutting_Dragged = false;
  static inline int FruitSelected_IceCreamMakng = 1;
  static inline int FruitCutting_IceCreamMakng = 1;
  static inline int CurrentConeSelected = 1;
  static inline int FlavourCreamSelected = 1;
  static inline bool Flavour_CreamSelected = false;
  static inline int CurrentCandies_Decoration = 1;
  static inline int CurrentFruit_Decoration = 1;
  static inline int CurrentChocolate_Decoration = 1;
  static inline int CurrentSprinkle_Decoration = 1;
  static inline bool CandyIconClicked = false;
  static inline bool FruitIconClicked = false;
  static inline bool ChocolateIconClicked = false;
  static inline bool SprinklesIconClicked = false;

  // The delivered flag of drag item k + 1 (Item_1_Dragged for k = 0), nullptr past the fifth.
  static bool* Delivered(int k);
  // A mode's start: items 1 to `count` may be delivered anew.
  static void ClearDelivered(int count);

  static void ResetForTests();  // every value back to its start-of-run value
};

}  // namespace game
