/*
 * Maps scene names to JSON files and hands them to BuildScene. FileOf turns a name into an
 * existing file or an empty path, and both Exists and Build go by its answer, so a "load_scene"
 * check agrees with a later load. ValidateAll sends each of Names through Build and discards what
 * was staged.
 */
#include "platform/scenefile/scene_library.h"

#include <algorithm>
#include <system_error>

#include "platform/scenefile/scene_builder.h"

namespace scenefile {
namespace fs = std::filesystem;

namespace {

bool IsJsonFile(const fs::path& p) {
  // With the error code, a file that can't be examined counts as absent instead of throwing.
  std::error_code ec;
  return p.extension() == ".json" && fs::is_regular_file(p, ec);
}

}  // namespace

SceneLibrary::SceneLibrary(fs::path folder, const engine::ContentCatalog& catalog)
    : folder_(folder.lexically_normal()), catalog_(catalog) {
  // A trailing slash leaves an empty filename, and DisplayOf needs the folder's real name for its
  // prefix.
  if (folder_.filename().empty() && folder_.has_parent_path()) folder_ = folder_.parent_path();  // "scenes/"
}

fs::path SceneLibrary::FileOf(std::string_view name) const {
  if (name.empty()) return {};
  const fs::path given(name);
  // A .json path is taken as given, not looked up inside the folder.
  if (given.extension() == ".json") return IsJsonFile(given) ? given : fs::path();
  // A scene name is a file stem: "../x" or "a/b" is never one.
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos || name == "." ||
      name == "..")
    return {};
  // The extension is appended, not replaced, so "Level.2" becomes "Level.2.json".
  const fs::path file = folder_ / (std::string(name) + ".json");
  return IsJsonFile(file) ? file : fs::path();
}

std::string SceneLibrary::DisplayOf(const fs::path& file) const {
  // Inside the folder a file is named from the folder's own name: "scenes/MainMenu.json".
  const fs::path relative = file.lexically_normal().lexically_relative(folder_);
  // A leading ".." means the file lies outside the folder; such a file is named by its own path.
  if (!relative.empty() && *relative.begin() != "..") return (folder_.filename() / relative).generic_string();
  return file.generic_string();
}

bool SceneLibrary::Exists(std::string_view name) const { return !FileOf(name).empty(); }

std::string SceneLibrary::Build(engine::World& world, std::string_view name) {
  const fs::path file = FileOf(name);
  if (file.empty()) return "there is no scene named '" + std::string(name) + "'";
  SceneSource source;
  source.file = file;
  source.display = DisplayOf(file);
  source.name = file.stem().string();
  source.templates_dir = folder_;
  source.display_of = [this](const fs::path& p) { return DisplayOf(p); };
  source.scene_exists = [this](std::string_view scene) { return Exists(scene); };
  source.template_files = &template_files_;
  return BuildScene(world, catalog_, source);
}

std::vector<std::string> SceneLibrary::Names() const {
  std::vector<std::string> names;
  std::error_code ec;
  // A missing folder or a failed step ends the loop without throwing, leaving the names found so
  // far.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (IsJsonFile(it->path())) names.push_back(it->path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string SceneLibrary::ValidateAll(engine::World& world) {
  std::string all;
  for (const std::string& name : Names()) {
    std::string problems = Build(world, name);
    world.DiscardStaged();
    if (problems.empty()) continue;
    if (!all.empty()) all += '\n';
    all += problems;
  }
  return all;
}

}  // namespace scenefile
