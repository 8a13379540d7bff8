// Restarting and pausing scene tweens that steps name by id; a scene that lacks one is told
// once in the log.
#pragma once

#include <string_view>

#include "platform/engine/game_object.h"

namespace game {

void RestartSceneTween(engine::GameObject* object, std::string_view id);  // from its beginning
void PauseSceneTween(engine::GameObject* object, std::string_view id);    // where it stands

}  // namespace game
