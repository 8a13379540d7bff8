// A row of category buttons that highlights the selected one: it grows a little, takes the
// selected image and cannot be tapped again until another button is chosen.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class HeaderSelection : public engine::Behaviour {
  ENGINE_CLASS(HeaderSelection)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<HeaderSelection> instance;

  engine::ObjectRef ParentObj;                  // its children are the buttons, in order
  std::vector<engine::ObjectRef> AllButtons;    // filled from ParentObj before the first frame
  engine::SpriteRef SelectedImage, PreviousImage;
  engine::ObjectRef CurrentCharacter;           // the button selected whenever the row starts
  engine::ObjectRef PreviousObject, SelectedObject;

  void OnCreated() override { instance = this; }
  void OnShown() override { SelectCurrentCharacter(); }
  void OnStart() override;
  void OnUpdate(float dt) override;

  void Item_ButtonClicked(engine::GameObject* CurrentItem);

 private:
  void SelectCurrentCharacter();
};

}  // namespace game
