// One topping of the decoration's pickers. Every category works alike; a table says what
// differs: its cone layer, its images, and the shared value and flag a pick sets. A locked
// topping opens for good, under its own object name, once the player has watched a rewarded
// advert for it, and is picked at once.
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
  void WithoutAd();                               // the press action of an unlocked item
  void RewarVideoAdButtonClicked_ItemSelected();  // the reward: unlocked and picked at once
  void ChangeButtonSprite_Down();
  void ChangeButtonSprite_Up();

  bool Unlocked() const;                                           // its own key reads 1
  const std::string& UnlockKey() const { return object().name(); }

 protected:
  virtual const ToppingCategory& category() const = 0;

 private:
  void Select();
  RewardUserDelegate RewardRoutine();
};

class Candies_ItemSelection_F_Live : public DecorationToppingItem {
  ENGINE_CLASS(Candies_ItemSelection_F_Live)
 protected:
  const ToppingCategory& category() const override;
};
class DecorationFruit_ItemSelection_F_Live : public DecorationToppingItem {
  ENGINE_CLASS(DecorationFruit_ItemSelection_F_Live)
 protected:
  const ToppingCategory& category() const override;
};
class DecorationChocolate_ItemSelection_F_Live : public DecorationToppingItem {
  ENGINE_CLASS(DecorationChocolate_ItemSelection_F_Live)
 protected:
  const ToppingCategory& category() const override;
};
class DecorationSprinkles_ItemSelection_F_Live : public DecorationToppingItem {
  ENGINE_CLASS(DecorationSprinkles_ItemSelection_F_Live)
 protected:
  const ToppingCategory& category() const override;
};

}  // namespace game
