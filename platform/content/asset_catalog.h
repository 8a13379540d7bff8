// The game's content catalog, read from assets/sprites.json, assets/sounds.json and the index of
// the generated audio. A broken file or entry is reported (file and line) and skipped: the game
// goes on with whatever loaded.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/font_settings.h"
#include "platform/content/sound_entry.h"
#include "platform/content/sprite_entry.h"
#include "platform/engine/content_catalog.h"

namespace engine {
struct JsonFile;
}  // namespace engine

namespace content {

using engine::JsonFile;

struct CatalogPaths {
  std::string sprites;    // assets/sprites.json
  std::string sounds;     // assets/sounds.json
  std::string audio_dir;  // the generated audio files and their index.json
  std::string fonts;      // assets/fonts.json
};

// The source tree's assets and the build's audio folder, unless the environment variables
// ICECREAM_ASSETS (a folder holding the three .json files) or ICECREAM_AUDIO say otherwise.
CatalogPaths DefaultPaths();

class AssetCatalog : public engine::ContentCatalog {
 public:
  // Loads every file of paths; returns every problem found, one "file:line: ..." line each
  // (they are also written to the engine log).
  std::vector<std::string> Load(const CatalogPaths& paths);
  void LoadSprites(const std::string& path);                                // adds to what is there
  void LoadSounds(const std::string& manifest, const std::string& audio_dir);
  void LoadFonts(const std::string& path);
  const std::vector<std::string>& problems() const { return problems_; }

  const SpriteEntry* Sprite(engine::Name id) const;  // nullptr when unknown
  const SoundEntry* Sound(engine::Name id) const;    // nullptr when unknown
  const FontSettings& fonts() const { return fonts_; }
  size_t sprite_count() const { return sprites_.size(); }
  std::vector<engine::Name> SpriteIds() const;  // in no particular order
  size_t sound_count() const { return sounds_.size(); }
  void AddSprite(std::string_view id, SpriteEntry entry);  // for tests and tools
  void AddSound(std::string_view id, SoundEntry entry);

  // engine::ContentCatalog
  bool HasSprite(engine::Name id) const override;
  engine::Vec2 SpriteSize(engine::Name id) const override;
  bool HasSound(engine::Name id) const override;
  float SoundDuration(engine::Name id) const override;

 private:
  void Problem(const std::string& line);
  void ReportRepeats(const JsonFile& file, const std::string& path, const char* what);

  std::unordered_map<engine::Name, SpriteEntry> sprites_;
  std::unordered_map<engine::Name, SoundEntry> sounds_;
  FontSettings fonts_ = DefaultFontSettings();
  std::vector<std::string> problems_;
};

}  // namespace content
