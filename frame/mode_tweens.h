// The two tween routines the mode controllers share. Each mode controller calls them with its own
// object as the owner, so the method named for the end reaches that mode's own behaviours.
#pragma once

#include <string_view>

#include "platform/engine/easing.h"
#include "platform/engine/game_object.h"

namespace game {

// Turns `object` to the z angle `degrees` in `time` seconds after `delay` seconds along `ease`,
// then calls the method `next` by name on `owner`. An empty `next` calls nothing.
void RotateZThenCall(engine::GameObject& owner, engine::GameObject* object, float degrees, float time, float delay,
                     engine::Ease ease, std::string_view next);

// Scales `object` to (x, y) in `time` seconds after `delay` seconds along `ease`, keeping its z
// scale, then calls the method `next` by name on `owner`. An empty `next` calls nothing.
void ScaleThenCall(engine::GameObject& owner, engine::GameObject* object, float x, float y, float time, float delay,
                   engine::Ease ease, std::string_view next);

}  // namespace game
