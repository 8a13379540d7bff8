// The sound generator makes every effect the manifest may name and a spoken cue, records their
// lengths for the game, and the catalog then reads those lengths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/content/asset_catalog.h"
#include "platform/content/sound_entry.h"
#include "platform/engine/log.h"
#include "tests/sdl/temp_dir.h"

namespace sdl::testing {
namespace {

// The shell's "command -v" exits with 0 when it finds the tool. The name goes into the command
// line unquoted, so it must be a plain word.
bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

TEST(MakeSounds, MakesEveryKnownEffectAndVoiceWithMeasuredLengths) {
  if (std::string(ICECREAM_PYTHON).empty() || !OnPath("sox") || !OnPath("espeak-ng"))
    GTEST_SKIP() << "python3, sox or espeak-ng is not installed";
  engine::Log::SetEcho(false);
  TempDir dir;
  std::string manifest = "// every effect, and one phrase\n{\n";
  // Every effect's line ends in a comma, so the phrase has to be added last, without one, for the
  // JSON to stay valid.
  for (const content::EffectInfo& e : content::KnownEffects())
    manifest += "  \"" + std::string(e.name) + "\": {\"effect\": \"" + e.name + "\"},\n";
  manifest += "  \"yummy\": {\"say\": \"Yummy!\", \"voice\": \"en+f3\", \"pitch\": 70}\n}\n";
  const std::string manifest_path = dir.Write("sounds.json", manifest);
  // The folder is not created here; the generator has to make it.
  const std::filesystem::path out = dir.path() / "audio";
  const std::string command = std::string(ICECREAM_PYTHON) + " " ICECREAM_SOURCE_DIR "/tools/make_sounds.py " +
                              manifest_path + " " + out.string() + " > " + (dir.path() / "log.txt").string();
  // Nothing below means anything unless the generator succeeded, so a failure ends the test here.
  ASSERT_EQ(std::system(command.c_str()), 0);

  content::AssetCatalog catalog;
  catalog.LoadSounds(manifest_path, out.string());
  EXPECT_TRUE(catalog.problems().empty());
  for (const content::EffectInfo& e : content::KnownEffects()) {
    const content::SoundEntry* s = catalog.Sound(engine::Name(e.name));
    ASSERT_NE(s, nullptr) << e.name;
    EXPECT_TRUE(std::filesystem::exists(s->file)) << e.name;
    // Shows that the length was read from the index. An estimate would make the next comparison
    // check nothing. The tolerance grows with the effect: one of 1 second may be off by 0.35.
    EXPECT_TRUE(s->measured) << e.name;
    // The usual lengths the game estimates with before the build match what is made.
    EXPECT_NEAR(s->duration, e.seconds, 0.15f + e.seconds * 0.2f) << e.name;
  }
  const content::SoundEntry* voice = catalog.Sound(engine::Name("yummy"));
  EXPECT_TRUE(voice->measured);
  EXPECT_GT(voice->duration, 0.2f);
  EXPECT_LT(voice->duration, 2.0f);
  engine::Log::Reset();
}

TEST(MakeSounds, ABrokenManifestStillSucceedsWithAnEmptyIndex) {
  if (std::string(ICECREAM_PYTHON).empty()) GTEST_SKIP() << "python3 is not installed";
  TempDir dir;
  // The text stops after the colon, so it cannot be parsed.
  const std::string manifest = dir.Write("sounds.json", "{ \"pop\": ");
  const std::filesystem::path out = dir.path() / "audio";
  const std::string command = std::string(ICECREAM_PYTHON) + " " ICECREAM_SOURCE_DIR "/tools/make_sounds.py " +
                              manifest + " " + out.string() + " > /dev/null";
  // A bad manifest must not make the command fail, and the index must still be written.
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(out / "index.json"));
}

}  // namespace
}  // namespace sdl::testing
