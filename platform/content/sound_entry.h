// One cue of the sound manifest: a phrase spoken by espeak-ng or an effect made with sox.
#pragma once

#include <string>
#include <vector>

namespace content {

enum class SoundKind { kSay, kEffect };

struct SoundEntry {
  SoundKind kind = SoundKind::kEffect;
  std::string say;              // kSay: the phrase
  std::string voice = "en+f3";  // espeak-ng voice
  int pitch = 60;               // espeak-ng pitch, 0..99
  int speed = 150;              // espeak-ng words per minute
  std::string effect;           // kEffect: one of KnownEffects()
  std::string file;             // the generated audio file
  float duration = 0.5f;        // seconds: measured when generated, else estimated
  bool measured = false;        // whether duration came from the generated index
};

// The effects tools/make_sounds.py knows how to make, with their usual length in seconds.
struct EffectInfo {
  const char* name;
  float seconds;
};
const std::vector<EffectInfo>& KnownEffects();

// A guess at a cue's length before its file exists.
float EstimatedDuration(const SoundEntry& entry);

}  // namespace content
