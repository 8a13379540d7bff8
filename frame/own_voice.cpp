/*
 * Speaks a clip through a source added to the object, unless the object came with audio.
 */
#include "frame/own_voice.h"

#include <string>

#include "platform/engine/log.h"

namespace game {

bool OwnVoice::Play(engine::GameObject& object, engine::SoundRef clip, std::string_view who) {
  if (clip.id.empty()) return false;
  if (!checked_) {
    checked_ = true;
    // Must be asked once, before the first Add: afterwards the speaker's own source would look
    // like the object's, and later phrases would be refused.
    shared_ = object.audio() != nullptr;
    if (shared_)
      engine::Log::Once("own-voice:" + object.Path(), engine::LogLevel::kError,
                        std::string(who) + " on '" + object.Path() +
                            "' would speak over the object's own sound: put it on an object without audio");
  }
  if (shared_) return false;
  auto& voice = object.Add<engine::AudioSource>();
  voice.clip = clip.id;
  voice.Play();
  return true;
}

}  // namespace game
