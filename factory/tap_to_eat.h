// Tap-to-eat: every press on the ice cream leaves one bite where the finger touched (a held
// finger does not drag it about). After `index` bites the eat-again prompt is shown, once; its
// button clears the bites, and the prompt comes back when the bites fill up anew.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"

namespace game {

class TapToEatScript_F_Live : public engine::Behaviour {
  ENGINE_CLASS(TapToEatScript_F_Live)
 public:
  static inline bool ShowEatAgainOneTime = false;  // the prompt is up for the current bites

  engine::ObjectRef Mask;                          // template of a bite: copied, never shown itself
  engine::ComponentRef<engine::Camera> MyCamera;   // turns a touch into a scene position
  engine::ObjectRef TapToEatText, EatAgainText;    // prompts, each with the tween "ShowText"
  engine::ObjectRef Character;                     // not used by the code
  std::vector<engine::ObjectRef> MaskPrefabs_TapToEat;  // the bites made so far
  int index = 0;                                   // bites after which the eat-again prompt shows

  void OnStart() override;
  void OnPress(const engine::PointerEvent& e) override;
  void EatAginButtonClciked();

 private:
  engine::GameObject* MakeBite();
};

}  // namespace game
