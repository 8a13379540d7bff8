// The game's scenes: one JSON file per scene in a folder, named as the scene
// ("scenes/MainMenu.json" is "MainMenu"). Loading stages the whole scene and checks it before
// anything of it runs; a scene with any problem is refused and the old one stays.
//
//   scenefile::SceneLibrary scenes("scenes", catalog);
//   world.SetSceneLoader(&scenes);
//   std::string error = world.LoadSceneNow("MainMenu");  // or "path/to/file.json"
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/content_catalog.h"
#include "platform/engine/json_file.h"
#include "platform/engine/world.h"

namespace scenefile {

class SceneLibrary : public engine::SceneLoader {
 public:
  SceneLibrary(std::filesystem::path folder, const engine::ContentCatalog& catalog);

  bool Exists(std::string_view name) const override;  // a scene of the folder, or a path to a .json file
  std::string Build(engine::World& world, std::string_view name) override;  // stages it; "" or the problems

  std::vector<std::string> Names() const;  // the folder's scenes, sorted
  // Builds every scene of the folder staged and throws it away; returns all problems found.
  std::string ValidateAll(engine::World& world);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path FileOf(std::string_view name) const;  // empty when there is none
  std::string DisplayOf(const std::filesystem::path& file) const;

  std::filesystem::path folder_;
  const engine::ContentCatalog& catalog_;
  engine::JsonFileCache template_files_;  // most scenes share a few template files
};

}  // namespace scenefile
