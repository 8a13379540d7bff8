// Keeps a screen piece (the shopping list, a caption, the loading screen) where the camera
// looks, so it travels with the camera from one rack or counter to the next.
#pragma once

#include "platform/engine/behaviour.h"

namespace game {

class StayOnScreen : public engine::Behaviour {
  ENGINE_CLASS(StayOnScreen)
 public:
  engine::ObjectRef Camera;
  engine::Vec3 Offset;  // from the camera's centre, in world units
  void OnShown() override { Follow(); }
  void OnUpdate(float) override { Follow(); }

 private:
  void Follow();
};

}  // namespace game
