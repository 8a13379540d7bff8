// A sound cue on an object: its clip, and play, stop and is-playing through the world's audio.
#pragma once

#include <cstdint>

#include "platform/engine/name.h"

namespace engine {

class GameObject;

struct AudioSource {
  GameObject* owner = nullptr;
  Name clip;                // sound id of the manifest
  bool loop = false;
  float volume = 1.0f;
  bool play_on_awake = false;
  uint64_t voice = 0;       // the playing voice, 0 when none

  void Play();              // starts the clip from its beginning; a playing source restarts
  void Stop();              // stops it
  bool IsPlaying() const;   // whether its clip is still sounding
};

}  // namespace engine
