// The cash count: eight money pieces go into their places in the drawer, in any order; the
// drawer closes when the last is in. The change rule lives beside it. Both supermarkets place
// the same cash count.
#pragma once

#include <string>
#include <vector>

#include "frame/drag.h"
#include "platform/engine/behaviour.h"

namespace game {

class IceCream_PayCash : public engine::Behaviour {
  ENGINE_CLASS(IceCream_PayCash)
 public:
  static inline IceCream_PayCash* instance = nullptr;
  std::vector<engine::ObjectRef> DragItems;         // the eight pieces
  std::vector<std::string> DragItems_Name;          // piece k is tested only against place k
  std::vector<engine::ObjectRef> DragItem_TargetOjects, NewCash, Particles;  // 8 of each; Particles[8] all in
  engine::ObjectRef CurrentDragItem_Pivot;
  int CurrentItemDrag_SoringOrder = 0;
  engine::ObjectRef HandIndication, CashRack_Open, NextButton;

  void OnCreated() override { instance = this; }
  void OnDestroyed() override;
  void OnStart() override;

  void Delivered(int k);  // piece k is in its place
  void AllCashPaid();
  void NextButtonClicked();
  void PlayCoinSound();
  void PlayCashSound();
  void CashRackSound();
  void GotIt_sound();
  void NextButtonClicked_CashCountPopup() {}

  engine::ObjectRef& held_item() { return held_; }

 private:
  engine::ObjectRef held_;
  bool closed_ = false;
};

class IceCream_PayCashDrag : public DeliveryDrag {
  ENGINE_CLASS(IceCream_PayCashDrag)
 protected:
  bool Rules(DragRules& rules) override;
  void Delivered(int k) override;
  void Pressed() override;
};

// The change bookkeeping: nothing in the game shows the change.
class IceCream_CashManager : public engine::Behaviour {
  ENGINE_CLASS(IceCream_CashManager)
 public:
  engine::ObjectRef CashObj;
  std::vector<engine::ObjectRef> HandIndications_Cashier, HandIndications_Customer, CashButtons_Cashier, CashButtons;
  engine::ComponentRef<engine::Text> ChangeText;

  void SetActiveCashObjects();
  void CheckCashGivenByCustomer();
  void GiveChangeToCustomer();
  void GiveChangeCurrency() { StartRoutine(CheckChangeLater()); }
  void TwoCoinButtonClicked_Cashier() { StartRoutine(CheckChangeLater()); }
  void Check_ChangeCurrencyLeft() {}

 private:
  engine::Routine CheckChangeLater();
  [[maybe_unused]] int Change = 0;  // kept for the scene data; no step reads them
  [[maybe_unused]] int Remainder = 0;
};

}  // namespace game
