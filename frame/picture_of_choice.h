// Shows the picture of an earlier choice, read from a shared value by name, every time its
// object is shown: the fruit that was cut, lying in the little bowl with the one picked after.
//
//   {"class": "PictureOfChoice", "Value": "GameManager_F_Live.FruitCutting_IceCreamMakng",
//    "Sprites": ["strawberry", "banana", "apple", "orange", "watermelon", "kiwi"]}
//
// The value is a 1-based choice; one outside the list leaves the picture as it is and is logged.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class PictureOfChoice : public engine::Behaviour {
  ENGINE_CLASS(PictureOfChoice)
 public:
  std::string Value;                      // "Holder.Name" of a shared whole number
  std::vector<engine::SpriteRef> Sprites; // picture of choice 1, 2, ...

  void OnShown() override;
};

}  // namespace game
