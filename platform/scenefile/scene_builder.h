// Stages one scene file into a world: the whole tree first, then components, fields and
// bindings (so paths may point forward), then the checks that need everything read.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/content_catalog.h"
#include "platform/engine/json_file.h"
#include "platform/engine/world.h"

namespace scenefile {

struct SceneSource {
  std::filesystem::path file;
  std::string display;                  // how problems name the file: "scenes/MainMenu.json"
  std::string name;                     // what its "scene" must say: the file's stem
  std::filesystem::path templates_dir;  // where its "templates" files are found
  // How problems name another file (a template file); the path as given when not set.
  std::function<std::string(const std::filesystem::path&)> display_of;
  std::function<bool(std::string_view)> scene_exists;  // for "load_scene" actions
  engine::JsonFileCache* template_files = nullptr;     // template files kept between builds
};

// Builds the scene as staged objects of `world`; returns "" or every problem, one per line.
// The caller commits or discards what was staged.
std::string BuildScene(engine::World& world, const engine::ContentCatalog& catalog, const SceneSource& source);

}  // namespace scenefile
