#include "platform/engine/audio.h"

#include <algorithm>

#include "platform/engine/content_catalog.h"

namespace engine {

uint64_t SilentAudio::Play(Name clip, bool loop, float, double now) {
  // Forget voices long over, so the list stays short in a long run.
  std::erase_if(voices_, [now](const Voice& v) { return v.ends >= 0 && v.ends < now; });
  const uint64_t id = next_++;
  voices_.push_back({id, loop ? -1.0 : now + catalog_.SoundDuration(clip)});
  return id;
}

void SilentAudio::Stop(uint64_t voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentAudio::IsPlaying(uint64_t voice, double now) const {
  for (const Voice& v : voices_)
    if (v.id == voice) return v.ends < 0 || now < v.ends;
  return false;
}

}  // namespace engine
