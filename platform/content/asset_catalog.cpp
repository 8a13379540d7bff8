#include "platform/content/asset_catalog.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/engine/json_file.h"
#include "platform/content/sound_reader.h"
#include "platform/content/sprite_reader.h"
#include "platform/engine/log.h"

namespace content {

using engine::LineOfKey;
using engine::ReadJsonFile;

namespace {

std::string Where(const JsonFile& file, const std::string& path, const std::string& id) {
  return path + ":" + std::to_string(LineOfKey(file.text, id)) + ": ";
}

// "a/b/sprites.json" gives "a/b" and a bare "sprites.json" gives ".". "/sprites.json" gives an
// empty string, which still works because callers add "/" before the file name.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A variable that is set but empty counts as not set.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// Finds the drawings of an entry and its layers from the catalog's folder. A drawing that is
// missing or is not SVG is reported here, when the catalog loads, rather than first when it is
// drawn; the entry stays, and draws as the placeholder.
void FindDrawings(SpriteEntry* entry, const std::string& folder, std::vector<std::string>* problems) {
  // Done before the kind is checked, because an entry that is not itself an SVG may have layers
  // that are.
  for (SpriteEntry& layer : entry->layers) FindDrawings(&layer, folder, problems);
  if (entry->kind != SpriteKind::kSvg) return;
  entry->svg_path = folder + "/" + entry->svg;
  std::ifstream in(entry->svg_path, std::ios::binary);
  if (!in) return problems->push_back("cannot open the drawing " + entry->svg_path + " (a placeholder is drawn)");
  // The whole file is searched, since an XML declaration or comments may come before the tag.
  // Finding the tag does not prove that the drawing parses.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (text.find("<svg") == std::string::npos)
    problems->push_back("the drawing " + entry->svg_path + " is not an SVG file (a placeholder is drawn)");
}

}  // namespace

// ICECREAM_ASSETS moves the three JSON files together; the audio folder has its own variable and
// does not follow it.
CatalogPaths DefaultPaths() {
  const std::string assets = EnvOr("ICECREAM_ASSETS", ICECREAM_ASSETS_DIR);
  return {assets + "/sprites.json", assets + "/sounds.json", EnvOr("ICECREAM_AUDIO", ICECREAM_AUDIO_DIR),
          assets + "/fonts.json"};
}

std::vector<std::string> AssetCatalog::Load(const CatalogPaths& paths) {
  // Remembered as a count, because growing the vector would invalidate an iterator. With two
  // problems from before and three new ones, the call returns the last three.
  const size_t before = problems_.size();
  LoadSprites(paths.sprites);
  LoadSounds(paths.sounds, paths.audio_dir);
  if (!paths.fonts.empty()) LoadFonts(paths.fonts);
  return {problems_.begin() + static_cast<long>(before), problems_.end()};
}

void AssetCatalog::Problem(const std::string& line) {
  problems_.push_back(line);
  engine::Log::Warning("content: " + line);
}

void AssetCatalog::ReportRepeats(const JsonFile& file, const std::string& path, const char* what) {
  for (const engine::RepeatedKey& repeat : file.repeated_keys) {
    const std::string at = path + ":" + std::to_string(repeat.line) + ": ";
    // An empty place means the repeated key is itself an id of the manifest; otherwise place says
    // where inside the file the key was repeated.
    if (repeat.place.empty())
      Problem(at + what + " \"" + repeat.key + "\" is given again here; this one is used");
    else
      Problem(at + "\"" + repeat.key + "\" is given again in " + repeat.place + "; this one is used");
  }
}

void AssetCatalog::LoadSprites(const std::string& path) {
  const JsonFile file = ReadJsonFile(path);
  if (!file.ok) return Problem(file.error + " (no sprites loaded from it)");
  if (!file.value.is_object()) return Problem(path + ":1: must be an object of sprite id to entry");
  ReportRepeats(file, path, "sprite");
  for (const auto& item : file.value.items()) {
    SpriteEntry entry;
    std::vector<std::string> problems;
    // A false result drops the entry, but its problems are still reported below; an entry that is
    // kept can have problems too, such as a missing drawing. If an earlier load gave this id an
    // entry, a dropped one leaves that in place.
    const bool ok = ReadSpriteEntry(item.value(), &entry, &problems);
    if (ok) FindDrawings(&entry, FolderOf(path), &problems);
    for (const std::string& p : problems) Problem(Where(file, path, item.key()) + "sprite \"" + item.key() + "\": " + p);
    if (ok) sprites_[engine::Name(item.key())] = std::move(entry);
  }
}

void AssetCatalog::LoadSounds(const std::string& manifest, const std::string& audio_dir) {
  const JsonFile file = ReadJsonFile(manifest);
  if (!file.ok) return Problem(file.error + " (no sounds loaded from it)");
  if (!file.value.is_object()) return Problem(manifest + ":1: must be an object of sound id to entry");
  ReportRepeats(file, manifest, "sound");

  // Durations measured when the files were made; the index is missing until the first build.
  const std::string index_path = audio_dir + "/index.json";
  const JsonFile index = ReadJsonFile(index_path);
  // Logged without Problem, so a missing index does not show up in what Load returns.
  if (!index.ok) engine::Log::Info("content: no generated sound index at " + index_path + "; durations are estimates");

  for (const auto& item : file.value.items()) {
    const std::string& id = item.key();
    SoundEntry entry;
    std::vector<std::string> problems;
    bool ok = ReadSoundEntry(item.value(), &entry, &problems);
    // The id becomes part of a file path below, so an unsuitable one is refused even if its entry
    // reads well. Both checks run before the entry is dropped, so one load reports everything
    // wrong with it.
    if (!IsSafeSoundId(id)) {
      problems.push_back("ids of sounds name files: use letters, digits, '_' and '-'");
      ok = false;
    }
    for (const std::string& p : problems) Problem(Where(file, manifest, id) + "sound \"" + id + "\": " + p);
    if (!ok) continue;
    // The default, which the index may replace: for "scoop" in folder "audio" this is
    // "audio/scoop.wav", and an index entry with file "scoop-2.wav" and seconds 0.8 makes it
    // "audio/scoop-2.wav" with a measured duration of 0.8.
    entry.file = audio_dir + "/" + id + ".wav";
    if (index.ok && index.value.is_object() && index.value.contains(id)) {
      const auto& made = index.value[id];
      if (made.is_object() && made.contains("file") && made["file"].is_string())
        entry.file = audio_dir + "/" + made["file"].get<std::string>();
      // The type is tested first because get throws on a mismatch. Zero or negative seconds leave
      // the duration from ReadSoundEntry and do not mark it as measured.
      if (made.is_object() && made.contains("seconds") && made["seconds"].is_number() && made["seconds"].get<float>() > 0) {
        entry.duration = made["seconds"].get<float>();
        entry.measured = true;
      }
    }
    sounds_[engine::Name(id)] = std::move(entry);
  }
}

void AssetCatalog::LoadFonts(const std::string& path) {
  // Set before the file is read, so an unreadable file or an absent key leaves the usual locations
  // in force. A list that is present replaces its default whole, even when it is empty.
  fonts_ = DefaultFontSettings();
  const JsonFile file = ReadJsonFile(path);
  if (!file.ok) return Problem(file.error + " (the usual font locations are tried)");
  const std::string folder = FolderOf(path);
  auto read = [&](const char* key, std::vector<std::string>* out) {
    if (!file.value.is_object() || !file.value.contains(key)) return;
    const auto& list = file.value[key];
    if (!list.is_array()) return Problem(path + ":" + std::to_string(LineOfKey(file.text, key)) + ": \"" + key +
                                         "\" must be a list of font files");
    std::vector<std::string> found;
    for (const auto& f : list) {
      // Items that are not strings are passed over without a report.
      if (!f.is_string()) continue;
      const std::string name = f.get<std::string>();
      found.push_back(!name.empty() && name[0] == '/' ? name : folder + "/" + name);  // relative to assets/
    }
    *out = std::move(found);
  };
  read("emoji", &fonts_.emoji);
  read("text", &fonts_.text);
  read("fallback", &fonts_.fallback);
}

// The pointer leads into the catalog's own table: a later load or AddSprite with the same id
// assigns over the entry it points to.
const SpriteEntry* AssetCatalog::Sprite(engine::Name id) const {
  auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : &it->second;
}

const SoundEntry* AssetCatalog::Sound(engine::Name id) const {
  auto it = sounds_.find(id);
  return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<engine::Name> AssetCatalog::SpriteIds() const {
  std::vector<engine::Name> ids;
  ids.reserve(sprites_.size());
  for (const auto& kv : sprites_) ids.push_back(kv.first);
  return ids;
}

// Replaces an entry with the same id. Nothing is checked and no drawing is looked for, so svg_path
// stays as the caller set it.
void AssetCatalog::AddSprite(std::string_view id, SpriteEntry entry) { sprites_[engine::Name(id)] = std::move(entry); }
void AssetCatalog::AddSound(std::string_view id, SoundEntry entry) { sounds_[engine::Name(id)] = std::move(entry); }

bool AssetCatalog::HasSprite(engine::Name id) const { return sprites_.contains(id); }

engine::Vec2 AssetCatalog::SpriteSize(engine::Name id) const {
  const SpriteEntry* e = Sprite(id);
  // An unknown id gets 1 by 1, which a real sprite may also have; HasSprite tells them apart.
  return e ? e->size : engine::Vec2{1, 1};
}

bool AssetCatalog::HasSound(engine::Name id) const { return sounds_.contains(id); }

float AssetCatalog::SoundDuration(engine::Name id) const {
  const SoundEntry* e = Sound(id);
  return e ? e->duration : 0.5f;
}

}  // namespace content
