// The game's sound through SDL2_mixer: every cue on its own channel, all mixing together.
// Without a sound device (or for a cue whose file was not generated) a voice is only timed
// by the catalog's length, exactly like engine::SilentAudio, so the game plays on unchanged.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/content/asset_catalog.h"
#include "platform/engine/audio.h"
#include "platform/sdl/sdl_ptr.h"

namespace sdl {

class MixerAudio : public engine::AudioBackend {
 public:
  static constexpr int kChannels = 32;  // cues that can sound at once

  // Opens the default sound device; when it cannot, logs one line and stays silent.
  explicit MixerAudio(const content::AssetCatalog& catalog);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool device_open() const { return open_; }
  bool muted() const { return muted_; }

  uint64_t Play(engine::Name clip, bool loop, float volume, double now) override;  // a voice, never 0
  void Stop(uint64_t voice) override;
  bool IsPlaying(uint64_t voice, double now) const override;
  void SetMuted(bool muted) override;  // silences every channel; voices still run and end

 private:
  // Mixer voices are numbered above this; below are the silent stand-in's.
  static constexpr uint64_t kMixerVoices = uint64_t{1} << 62;
  Mix_Chunk* Chunk(engine::Name clip);  // loaded once; nullptr when the file is missing

  const content::AssetCatalog& catalog_;
  engine::SilentAudio silent_;
  bool open_ = false;
  bool muted_ = false;
  uint64_t next_ = kMixerVoices;
  std::vector<uint64_t> channel_voice_;  // the voice each channel plays, 0 when none
  std::unordered_map<engine::Name, ChunkPtr> chunks_;
};

}  // namespace sdl
