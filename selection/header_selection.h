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
  static inline HeaderSelection* instance = nullptr;

  engine::ObjectRef ParentObj;                  // its children are the buttons, in order
  std::vector<engine::ObjectRef> AllButtons;    // filled from ParentObj before the first frame
  engine::SpriteRef SelectedImage, PreviousImage;
  engine::ObjectRef CurrentCharacter;           // the button selected whenever the row starts
  engine::ObjectRef PreviousObject, SelectedObject;

  void OnCreated() override { instance = this; }
  void OnShown() override { SelectCurrentCharacter(); }
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDestroyed() override;

  void Item_ButtonClicked(engine::GameObject* CurrentItem);

 private:
  void SelectCurrentCharacter();
};

}  // namespace game
