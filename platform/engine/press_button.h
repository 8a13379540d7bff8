// A world object that calls a method by name when pressed. The method may be changed at run
// time, which is how some steps re-purpose one button.
#pragma once

#include "platform/engine/binding.h"

namespace engine {

class GameObject;

struct PressButton {
  GameObject* owner = nullptr;
  Binding on_press;  // target defaults to the button's own object
};

}  // namespace engine
