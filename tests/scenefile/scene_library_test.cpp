// The folder of scenes: names, paths to files, and checking every scene at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/scenefile/scene_test_support.h"

namespace scenefile::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

TEST_F(SceneFileTest, ScenesAreTheFolderFilesByStemAndFilesByPath) {
  const std::vector<std::string> names = library.Names();
  EXPECT_THAT(names, Contains("Menu"));
  EXPECT_THAT(names, Not(Contains("common")));  // template files live in a subfolder
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

  EXPECT_TRUE(library.Exists("Menu"));
  EXPECT_FALSE(library.Exists("Nope"));
  EXPECT_FALSE(library.Exists("templates/common"));
  EXPECT_FALSE(library.Exists(std::string(ICECREAM_FIXTURES) + "/Nope.json"));

  const std::string path = std::string(ICECREAM_FIXTURES) + "/Menu.json";
  ASSERT_TRUE(library.Exists(path));
  ASSERT_EQ(Load(path), "");
  EXPECT_NE(Find("Title"), nullptr);
}

TEST_F(SceneFileTest, ValidateAllReportsEveryBrokenSceneAndLeavesTheWorldAlone) {
  ASSERT_EQ(Load("Menu"), "");
  const size_t objects = world.object_count();

  const std::string problems = library.ValidateAll(world);

  for (const std::string& name : library.Names()) {
    // The AfterSplash scenes need the splash's kept music holder, which is not there.
    const bool broken = name.starts_with("Broken") || name.starts_with("AfterSplash");
    const std::string file = "fixtures/" + name + ".json:";  // then " where" or a syntax error's line
    if (broken)
      EXPECT_THAT(problems, HasSubstr(file));
    else
      EXPECT_THAT(problems, Not(HasSubstr(file)));
  }
  EXPECT_EQ(world.object_count(), objects);
  EXPECT_EQ(world.scene_name(), "Menu");
  EXPECT_EQ(Journal(), std::vector<std::string>{"Title.created"});
}

TEST_F(SceneFileTest, AFileOutsideTheFolderIsNamedByItsPathAndLongListsAreCut) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "Crowded.json";
  {
    std::ofstream out(file);
    out << R"({"scene": "Crowded", "objects": [)";
    for (int i = 0; i < 60; ++i) out << (i ? "," : "") << R"({"name": "Cone)" << i << R"(", "sprit": "cone"})";
    out << "]}";
  }
  const std::string error = Load(file.string());
  std::filesystem::remove(file);

  std::vector<std::string> lines;
  std::istringstream text(error);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1 + 50 + 1u);  // the refusal, the first fifty problems, the count of the rest
  EXPECT_EQ(lines[1], file.generic_string() + ": Cone0: unknown key 'sprit' (did you mean 'sprite'?)");
  EXPECT_EQ(lines.back(), "... and 10 more problems");
}

// Template files are kept between loads; an edit between two loads must still be seen, even
// one that leaves the file the same length.
TEST_F(SceneFileTest, ATemplateFileEditedBetweenLoadsIsReadAgain) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(::testing::TempDir()) / "edited_templates";
  fs::create_directories(folder);
  const auto write = [&](const fs::path& file, const std::string& text) { std::ofstream(folder / file) << text; };
  write("Shop.json", R"({"scene": "Shop", "templates": ["parts.json"], "objects": [{"name": "Cone", "template": "Cone"}]})");
  SceneLibrary shops(folder, catalog);
  world.SetSceneLoader(&shops);

  const std::vector<std::pair<std::string, int>> edits = {
      {R"({"templates": {"Cone": {"sprite": {"id": "cone", "order": 1}}}})", 1},
      {R"({"templates": {"Cone": {"sprite": {"id": "cone", "order": 7}}}})", 7},
  };
  for (const auto& [text, order] : edits) {
    write("parts.json", text);
    ASSERT_EQ(Load("Shop"), "");
    ASSERT_NE(Find("Cone"), nullptr);
    EXPECT_EQ(Find("Cone")->sprite()->sorting_order, order);
  }
  write("parts.json", R"({"templates": {"Cone": {"sprite": )");
  EXPECT_THAT(Load("Shop"), HasSubstr("edited_templates/parts.json:1: "));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace scenefile::testing
