/*
 * Validates one sound entry and fills in a SoundEntry, choosing between a spoken phrase and a
 * named effect. Faults that leave the sound undefined make ReadSoundEntry return false; a bad
 * voice, pitch or speed is only reported and the default in the entry stays. The effect table
 * serves both as the list of accepted names and as the source of their estimated lengths.
 */
#include "platform/content/sound_reader.h"

#include <algorithm>
#include <set>

namespace content {
namespace {

using nlohmann::json;

const std::set<std::string, std::less<>>& KnownKeys() {
  static const std::set<std::string, std::less<>> keys = {"say", "voice", "pitch", "speed", "effect", "comment"};
  return keys;
}

// Leaves *out untouched when the key is absent or its value is refused, so the caller's default
// survives. Both ends of the range are allowed.
void ReadInt(const json& entry, const char* key, int low, int high, int* out, std::vector<std::string>* problems) {
  if (!entry.contains(key)) return;
  if (!entry[key].is_number_integer() || entry[key].get<int>() < low || entry[key].get<int>() > high) {
    problems->push_back(std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high));
    return;
  }
  *out = entry[key].get<int>();
}

}  // namespace

const std::vector<EffectInfo>& KnownEffects() {
  // Keep in step with the recipes of tools/make_sounds.py (a test makes every one of these).
  static const std::vector<EffectInfo> effects = {
      {"pop", 0.12f},  {"swoosh", 0.4f}, {"tick", 0.05f}, {"coin", 0.45f},   {"hum", 1.5f},
      {"cheer", 1.2f}, {"ding", 0.8f},   {"splash", 0.6f}, {"click", 0.04f}, {"buzz", 0.35f},
      {"boing", 0.5f}, {"chime", 1.0f},  {"bubble", 0.3f}, {"snip", 0.16f},  {"music", 4.8f},
  };
  return effects;
}

float EstimatedDuration(const SoundEntry& entry) {
  if (entry.kind == SoundKind::kSay) {
    // About fourteen characters a second at 150 words a minute, plus espeak-ng's lead-in.
    const float chars = static_cast<float>(entry.say.size());
    // 28 bytes of text at speed 150 give 0.3 + 2 = 2.3 seconds; at speed 300 they give 1.3. The
    // floor of 40 keeps a zero or negative speed, possible in an entry not built by
    // ReadSoundEntry, out of the divisor.
    return 0.3f + chars / 14.0f * (150.0f / static_cast<float>(std::max(entry.speed, 40)));
  }
  for (const EffectInfo& e : KnownEffects())
    if (entry.effect == e.name) return e.seconds;
  return 0.5f;
}

bool IsSafeSoundId(const std::string& id) {
  // Needs its own test, since all_of is true for an empty range.
  if (id.empty()) return false;
  // Compares with fixed ASCII ranges, so the result does not depend on the locale and the bytes of
  // accented letters are refused.
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

bool ReadSoundEntry(const json& value, SoundEntry* out, std::vector<std::string>* problems) {
  if (!value.is_object()) {
    problems->push_back("must be an object such as {\"effect\": \"pop\"} or {\"say\": \"Yummy!\"}");
    return false;
  }
  for (const auto& item : value.items()) {
    if (!KnownKeys().contains(item.key())) problems->push_back("unknown key \"" + item.key() + "\" (ignored)");
  }
  // The two answers are equal when both keys are present or both are missing, so one comparison
  // catches either mistake.
  if (value.contains("say") == value.contains("effect")) {
    problems->push_back("needs exactly one of \"say\" or \"effect\"");
    return false;
  }
  if (value.contains("say")) {
    out->kind = SoundKind::kSay;
    if (!value["say"].is_string() || value["say"].get<std::string>().empty()) {
      problems->push_back("\"say\" must be the phrase to speak");
      return false;
    }
    out->say = value["say"].get<std::string>();
    if (value.contains("voice")) {
      if (value["voice"].is_string()) {
        out->voice = value["voice"].get<std::string>();
      } else {
        problems->push_back("\"voice\" must be an espeak-ng voice such as \"en+f3\"");
      }
    }
    ReadInt(value, "pitch", 0, 99, &out->pitch, problems);
    ReadInt(value, "speed", 80, 450, &out->speed, problems);
  } else {
    out->kind = SoundKind::kEffect;
    const json& effect = value["effect"];
    const std::string name = effect.is_string() ? effect.get<std::string>() : "";
    const auto& known = KnownEffects();
    if (std::none_of(known.begin(), known.end(), [&](const EffectInfo& e) { return name == e.name; })) {
      std::string list;
      for (const EffectInfo& e : known) list += (list.empty() ? "" : ", ") + std::string(e.name);
      problems->push_back("\"effect\" must be one of " + list);
      return false;
    }
    out->effect = name;
  }
  // Must come last: the estimate reads the kind, phrase, speed and effect set above.
  out->duration = EstimatedDuration(*out);
  return true;
}

}  // namespace content
