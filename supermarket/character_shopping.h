// The ice-cream shelves: the camera shows the door, the customer walks in, the player picks a
// trolley, then fills it from two racks. Three panels on the first rack; the customer walks to
// the second rack for the fourth; then the customer leaves and Next leads to the next mode.
#pragma once

#include <array>
#include <vector>

#include "supermarket/shelf_shopping.h"

namespace game {

class CharacterShopping : public ShelfShopping {
  ENGINE_CLASS(CharacterShopping)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<CharacterShopping> instance;

  engine::ObjectRef MyCamera;
  Objects Character_Objs;   // 0 the walking root, 1 the animated body, 3 the head
  Objects Trolly_Objs;      // 0 root, 1 back, 2 back tyre, 3 tyre 1, 4 tyre 2, 5 front
  Objects TextsWithSounds;  // caption pop-ups: 0 start, 2 second panel, 3 great shopping, 4 got everything
  engine::ObjectRef NextButton_CharacterShopping;
  engine::ObjectRef IceCream_TrollySelection;

  void OnCreated() override { instance = this; }

  void MoveIn_Character();
  void StopCustomerAnimation_First();
  void MoveCamera_TowardsRack1();
  void SetActiveTrue_TrollySelection();
  void StartGameplay();
  void SetCurrentTrolly();
  void WrongSelection_sound();
  void Play_TyresRotation_Backwards();
  void GreatShoppingSound();
  void WowGotEverythingSound();
  void HideAll_Items();
  void NextButtonClicked_CharacterShopping();

 protected:
  const std::array<Panel, 4>& Panels() const override;
  void Begin() override;
  void PanelOpened(int p) override;
  void PanelCompleted(int p) override;
  engine::GameObject* CustomerBody() const override;
  engine::GameObject* TrolleyShakeTarget() const override;
  float BasketShake() const override { return 3; }
  std::vector<engine::GameObject*> Tyres() const override;

 private:
  engine::GameObject* Character(int i) const;
  engine::GameObject* Text(int i) const;
};

}  // namespace game
