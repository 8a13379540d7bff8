/*
 * Answers a locked tap by passing OtherzSounds and 20 to PlayCue.
 */
#include "frame/locked_tap.h"

#include "frame/sound_controller.h"

namespace game {

void AnswerLockedTap() { PlayCue(&SoundController::OtherzSounds, 20); }

}  // namespace game
