// The items of the cake decoration's popups: cream toppings and candies. They follow the
// decoration's topping item model (locked until a video, unlocked for good under the item's
// object name); a pick lays the item on the cake.
#pragma once

#include "factory/decoration_topping_item.h"

namespace game {

class CakeDecorationItem : public DecorationToppingItem {
  ENGINE_CLASS(CakeDecorationItem)
 public:
  void WithoutAdsItemSelected() { Select(); }  // the press action of an unlocked item

 protected:
  const char* UnlockedPressMethod() const override { return "WithoutAdsItemSelected"; }
  void ReportNoDecoration() const;
};

class CreamSelection_CakeDecoration : public CakeDecorationItem {
  ENGINE_CLASS(CreamSelection_CakeDecoration)
 protected:
  void Picked() override;
};

class CandiesSelection_CakeDecoration : public CakeDecorationItem {
  ENGINE_CLASS(CandiesSelection_CakeDecoration)
 protected:
  void Picked() override;
};

}  // namespace game
