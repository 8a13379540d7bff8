/*
 * Each update puts the object at the camera's x and y plus Offset, with z fixed at 0 whatever
 * Offset.z holds.
 */
#include "supermarket/stay_on_screen.h"

namespace game {

void StayOnScreen::Follow() {
  const engine::GameObject* camera = Camera.get();
  if (!camera) return;
  const engine::Vec3 c = camera->position();
  object().SetPosition({c.x + Offset.x, c.y + Offset.y, 0});
}

ENGINE_DEFINE_CLASS(StayOnScreen, engine::Behaviour, c) {
  c.Field("Camera", &StayOnScreen::Camera);
  c.Field("Offset", &StayOnScreen::Offset);
}

}  // namespace game
