/*
 * Plays cues on SDL2_mixer channels and hands to silent_ whatever it cannot play. Play loads the
 * clip through Chunk, takes a free channel and notes the new voice in channel_voice_, where Stop
 * and IsPlaying look it up. The voice number itself tells who issued it: those from kMixerVoices
 * up belong to the mixer, lower ones to silent_.
 */
#include "platform/sdl/mixer_audio.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace sdl {

MixerAudio::MixerAudio(const content::AssetCatalog& catalog) : catalog_(catalog), silent_(catalog) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Log::Warning(std::string("audio: cannot open the sound device (") + Mix_GetError() + "); the game runs silent");
    // Undone here because the destructor returns at once when open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  // Sized by the number of channels the mixer really gave, which Play checks against.
  channel_voice_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Playback stops first, so no channel is still reading a chunk when the chunks are freed.
  Mix_HaltChannel(-1);
  chunks_.clear();  // chunks must go while the mixer is still open
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(engine::Name clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second.get();
  ChunkPtr chunk;
  if (const content::SoundEntry* entry = catalog_.Sound(clip)) {
    chunk.reset(Mix_LoadWAV(entry->file.c_str()));
    if (!chunk) {
      // One line for all: when the sounds were never made, every cue is missing.
      engine::Log::Once("audio-file", engine::LogLevel::kWarning,
                        "audio: cannot load \"" + clip.str() + "\" from " + entry->file + " (" + Mix_GetError() +
                            "); cues without files play silently (the build's \"sounds\" step makes them)");
    }
  } else {
    engine::Log::Once("audio-unknown:" + clip.str(), engine::LogLevel::kWarning,
                      "audio: no sound \"" + clip.str() + "\" in the manifest; it plays silently");
  }
  Mix_Chunk* raw = chunk.get();
  chunks_[clip] = std::move(chunk);  // a miss is remembered too, so it is not retried every play
  return raw;
}

uint64_t MixerAudio::Play(engine::Name clip, bool loop, float volume, double now) {
  // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
  // once.
  Mix_Chunk* chunk = open_ ? Chunk(clip) : nullptr;
  const int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
  if (channel < 0 || static_cast<size_t>(channel) >= channel_voice_.size()) {
    if (chunk) {
      engine::Log::Once("audio-channels", engine::LogLevel::kWarning,
                        "audio: all " + std::to_string(kChannels) + " channels busy; a cue played silently");
    }
    // A missing device, file or channel still yields a voice that runs for its time, so callers
    // need no special case.
    return silent_.Play(clip, loop, volume, now);
  }
  // A channel keeps the volume of its previous cue, so it is set on each play; 0.5 becomes 64 of
  // 128.
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  const uint64_t voice = next_++;
  // This overwrites the voice that had the channel before. Its number is then found nowhere, so
  // Stop on it does nothing to the new cue.
  channel_voice_[static_cast<size_t>(channel)] = voice;
  return voice;
}

void MixerAudio::Stop(uint64_t voice) {
  if (voice < kMixerVoices) return silent_.Stop(voice);
  for (size_t ch = 0; ch < channel_voice_.size(); ++ch) {
    if (channel_voice_[ch] != voice) continue;
    Mix_HaltChannel(static_cast<int>(ch));
    channel_voice_[ch] = 0;
  }
}

bool MixerAudio::IsPlaying(uint64_t voice, double now) const {
  if (voice < kMixerVoices) return silent_.IsPlaying(voice, now);
  for (size_t ch = 0; ch < channel_voice_.size(); ++ch) {
    if (channel_voice_[ch] == voice) return Mix_Playing(static_cast<int>(ch)) != 0;
  }
  return false;  // stopped, or its channel went on to another cue
}

void MixerAudio::SetMuted(bool muted) {
  muted_ = muted;
  // The master volume leaves each channel's own volume as Play set it, so unmuting restores the
  // same balance.
  if (open_) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace sdl
