// One topping of a decoration's pickers, on the ice cream or on the cake. A locked topping opens
// for good, under its own object name, once the player has watched a rewarded advert for it,
// and is picked at once; an unlocked one is picked by a press. What a pick lays on the cone or
// the cake is the decoration's own. On the cone every category works alike; a table says what
// differs: its cone layer, its images, and the shared value and flag a pick sets.
#pragma once

#include <string>

#include "ads/ads_handler.h"
#include "factory/decoration_f_live.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

// What a pick in one topping category changes.
struct ToppingCategory {
  int layer;                                                 // Decoration_F_Live::ConeObjects index
  Decoration_F_Live::Sprites Decoration_F_Live::*sprites;    // the layer's image per item number
  const char* sprites_field;                                 // its field name, for messages
  int* value;                                                // the 1-based pick
  bool* chosen;                                              // a pick was made in this decoration
};

// The item's object carries the press button the player taps (its press action starts as
// ItemSelected), its own sprite (the button's look) and, as child 0, the lock badge.
class DecorationToppingItem : public engine::Behaviour {
  ENGINE_CLASS(DecorationToppingItem)
 public:
  int index = 1;                       // 1-based item number in its category
  engine::SpriteRef ButtonDownSprite;  // the chosen look
  engine::SpriteRef ButtonUPSprite;    // the normal look

  void OnStart() override;
  void ItemSelected();                            // a pick when unlocked, otherwise an advert
  void RewarVideoAdButtonClicked_ItemSelected();  // the reward: unlocked and picked at once
  void ChangeButtonSprite_Down();
  void ChangeButtonSprite_Up();

  bool Unlocked() const;                                           // its own key reads 1
  const std::string& UnlockKey() const { return object().name(); }

 protected:
  void Select();                                      // unlocks for good, picks, looks chosen
  virtual void Picked() = 0;                          // what the pick lays on the treat
  virtual const char* UnlockedPressMethod() const = 0;  // an unlocked item's press action

 private:
  RewardUserDelegate RewardRoutine();
};

// A topping of the ice-cream cone.
class ConeToppingItem : public DecorationToppingItem {
  ENGINE_CLASS(ConeToppingItem)
 public:
  void WithoutAd() { Select(); }  // the press action of an unlocked item

 protected:
  virtual const ToppingCategory& category() const = 0;
  void Picked() override;
  const char* UnlockedPressMethod() const override { return "WithoutAd"; }
};

class Candies_ItemSelection_F_Live : public ConeToppingItem {
  ENGINE_CLASS(Candies_ItemSelection_F_Live)
 protected:
  const ToppingCategory& category() const override;
};
class DecorationFruit_ItemSelection_F_Live : public ConeToppingItem {
  ENGINE_CLASS(DecorationFruit_ItemSelection_F_Live)
 protected:
  const ToppingCategory& category() const override;
};
class DecorationChocolate_ItemSelection_F_Live : public ConeToppingItem {
  ENGINE_CLASS(DecorationChocolate_ItemSelection_F_Live)
 protected:
  const ToppingCategory& category() const override;
};
class DecorationSprinkles_ItemSelection_F_Live : public ConeToppingItem {
  ENGINE_CLASS(DecorationSprinkles_ItemSelection_F_Live)
 protected:
  const ToppingCategory& category() const override;
};

}  // namespace game
