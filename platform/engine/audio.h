// The sound output the engine plays through. The window's mixer implements it; without a
// device, plays are timed against the clip lengths and recorded, so tests can assert them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/name.h"
#include "platform/engine/object_id.h"

namespace engine {

struct SoundPlay {
  Name clip;
  ObjectId source;   // the object whose audio source played it
  double time = 0;   // world time of the play
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a clip and returns its voice (never 0).
  virtual uint64_t Play(Name clip, bool loop, float volume, double now) = 0;
  virtual void Stop(uint64_t voice) = 0;
  virtual bool IsPlaying(uint64_t voice, double now) const = 0;
  virtual void SetMuted(bool) {}
};

class ContentCatalog;

// Voices are timed by the catalog's clip lengths; nothing is heard.
class SilentAudio : public AudioBackend {
 public:
  explicit SilentAudio(const ContentCatalog& catalog) : catalog_(catalog) {}
  uint64_t Play(Name clip, bool loop, float volume, double now) override;
  void Stop(uint64_t voice) override;
  bool IsPlaying(uint64_t voice, double now) const override;

 private:
  struct Voice {
    uint64_t id;
    double ends;  // negative loops forever
  };
  const ContentCatalog& catalog_;
  std::vector<Voice> voices_;
  uint64_t next_ = 1;
};

}  // namespace engine
