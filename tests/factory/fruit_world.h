// The fruit popup of the mixing stage, built in code: six fruit buttons on two racks, six
// cuttable fruits with four pieces each, the knife with one cutting state per fruit, the
// cutting zone and the popup's own cues ("FruitSounds/<i>").
#pragma once

#include "factory/fruit_selection_f_live.h"
#include "tests/factory/mixing_world.h"

namespace game::testing {

class FruitPopupTest : public MixingStageTest {
 protected:
  FruitPopupTest();
  void Open();                    // shows the popup and runs its first frame
  void Choose(int n);             // taps fruit button n (1-based) once all are choosable
  void Relay(const char* event);  // an animation event reaching the knife's relay

  FruitsSelection_F_Live* popup = nullptr;
  engine::GameObject* popup_object = nullptr;
  engine::GameObject* button[6] = {};
  engine::GameObject* button_hint[6] = {};
  engine::GameObject* rack[2] = {};
  engine::GameObject* fruit[6] = {};
  engine::GameObject* piece[6][4] = {};
  engine::GameObject* knife_group = nullptr;
  engine::GameObject* knife = nullptr;     // at (6, -3)
  engine::GameObject* zone = nullptr;      // the cutting zone, x and y -1.5..1.5
  engine::GameObject* pivot = nullptr;
  engine::GameObject* knife_hint = nullptr;
  engine::GameObject* zone_hint = nullptr;
  engine::GameObject* stars = nullptr;
  engine::GameObject* next = nullptr;
  engine::GameObject* bowl_picker = nullptr;
  engine::GameObject* title = nullptr;     // "Pick a fruit!"
};

}  // namespace game::testing
