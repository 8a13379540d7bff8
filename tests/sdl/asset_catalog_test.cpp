// Reading the sprite catalog and the sound manifest: what loads, and what a content author is
// told when a file or an entry is wrong.
#include "platform/content/asset_catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "tests/sdl/temp_dir.h"

namespace sdl::testing {
namespace {

using content::AssetCatalog;
using engine::Name;
using ::testing::HasSubstr;

// Each test gets its own temporary folder and an empty catalog. The log is reached through static
// calls, so its state outlives a test; TearDown resets it so that one test's settings do not carry
// over into the next.
class AssetCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override { engine::Log::Reset(); }
  // Joins the problems one to a line, so that a failed check can print all that the catalog
  // complained of and not just a count.
  std::string AllProblems() const {
    std::string all;
    for (const std::string& p : catalog.problems()) all += p + "\n";
    return all;
  }
  // Declared before the catalog, so it is destroyed after it: the files stay in place for as long
  // as the catalog exists.
  TempDir dir;
  AssetCatalog catalog;
};

TEST_F(AssetCatalogTest, BrokenJsonNamesTheFileAndLineAndLoadsTheOtherFile) {
  const std::string sprites = dir.Write("sprites.json",
                                        "// sprites\n"
                                        "{\n"
                                        "  \"egg\": {\"emoji\": \"🥚\", \"size\": [1, 1]},\n"
                                        "  \"milk\": {\"emoji\": \"🥛\" \"size\": [1, 1]}\n"
                                        "}\n");
  // The sound file is sound, and must load although the sprite file read beside it cannot be
  // parsed.
  const std::string sounds = dir.Write("sounds.json", "{\"pop\": {\"effect\": \"pop\"}}");
  const std::vector<std::string> problems = catalog.Load({sprites, sounds, dir.path().string(), ""});
  ASSERT_EQ(problems.size(), 1u) << AllProblems();
  EXPECT_THAT(problems[0], HasSubstr(sprites + ":4:"));
  EXPECT_EQ(catalog.sprite_count(), 0u);
  EXPECT_TRUE(catalog.HasSound(Name("pop")));
}

TEST_F(AssetCatalogTest, MissingFilesAreReportedByName) {
  const std::string missing = (dir.path() / "nope.json").string();
  // The same missing path stands for both the sprites and the sounds, so the two expected problems
  // are one for each reading of it. The folder handed over for the audio holds no index, and that
  // must not add a third.
  catalog.Load({missing, missing, dir.path().string(), ""});
  ASSERT_EQ(catalog.problems().size(), 2u);
  EXPECT_THAT(catalog.problems()[0], HasSubstr(missing));
  EXPECT_THAT(catalog.problems()[0], HasSubstr("cannot open"));
}

TEST_F(AssetCatalogTest, ReadsEveryKindOfSprite) {
  std::filesystem::create_directories(dir.path() / "art");
  // The drawing has to exist before the catalog is read, since a drawing that cannot be opened is
  // reported as a problem and would spoil the check for none.
  dir.Write("art/bowl.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 3 2\"/>");
  catalog.LoadSprites(dir.Write("sprites.json", R"({
    "cherry": {"emoji": "🍒", "size": [1.2, 1.0]},
    "bowl":   {"svg": "art/bowl.svg", "size": [3, 2]},
    "star":   {"shape": "star", "points": 6, "inner": 0.4, "color": "#ffd23f", "outline": "#e8a200"},
    "cone":   {"shape": "polygon", "points": [[-0.5, 0.5], [0.5, 0.5], [0, -0.5]]},
    "play":   {"text": "Play", "color": "#ffffff80", "font_size": 0.9, "size": [3, 1]},
    "button": {"size": [3, 1.5], "layers": [
        {"shape": "rounded_rect", "corner": 0.5},
        {"text": "Go", "offset": [0.2, 0], "size": [2, 1]}]}
  })"));
  EXPECT_EQ(AllProblems(), "");
  // The six are the top-level ids. The two layers inside "button" belong to that entry and are not
  // counted as sprites of their own.
  ASSERT_EQ(catalog.sprite_count(), 6u);
  // Sizes come from the catalog alone: nothing is drawn to know them.
  EXPECT_EQ(catalog.SpriteSize(Name("bowl")), (engine::Vec2{3, 2}));
  // The entry says "art/bowl.svg"; the catalog stores it joined to the folder that holds
  // sprites.json, so it does not depend on the working directory.
  EXPECT_EQ(catalog.Sprite(Name("bowl"))->svg_path, (dir.path() / "art/bowl.svg").string());
  EXPECT_EQ(catalog.SpriteSize(Name("cherry")), (engine::Vec2{1.2f, 1.0f}));
  EXPECT_EQ(catalog.SpriteSize(Name("star")), (engine::Vec2{1, 1}));  // the default size
  const content::SpriteEntry& star = *catalog.Sprite(Name("star"));
  // The key "points" has two meanings: a number of tips for a star, kept in star_points, and a
  // list of corners for a polygon, kept in points, as the cone below shows.
  EXPECT_EQ(star.star_points, 6);
  // "#ffd23f" splits into ff, d2 and 3f, so green is 0xd2, or 210 of 255, about 0.82.
  EXPECT_FLOAT_EQ(star.color.g, 0xd2 / 255.0f);
  ASSERT_TRUE(star.outline.has_value());
  EXPECT_EQ(catalog.Sprite(Name("cone"))->points.size(), 3u);
  // The last two digits of "#ffffff80" are the alpha: 0x80 is 128, and 128 / 255 is about 0.502,
  // hence the small tolerance around a half.
  EXPECT_NEAR(catalog.Sprite(Name("play"))->color.a, 0.5f, 0.01f);
  const content::SpriteEntry& button = *catalog.Sprite(Name("button"));
  ASSERT_EQ(button.layers.size(), 2u);
  EXPECT_EQ(button.layers[0].size, (engine::Vec2{3, 1.5f}));  // a layer without a size fills its composite
  EXPECT_EQ(button.layers[1].offset, (engine::Vec2{0.2f, 0}));
}

TEST_F(AssetCatalogTest, BadEntriesAreReportedWithTheirLine) {
  // One faulty entry and what must come of it. The problem text has to follow straight after the
  // place and the id, while the extra text may stand anywhere in the message.
  struct Case {
    const char* entry;
    const char* problem;
    bool loads;  // still drawable, with the faulty value left at its default
    const char* also = "";  // more of the message, such as the file it names
  };
  // Each entry holds a single fault. A fault that leaves nothing sure to draw, such as an unknown
  // shape or two kinds at once, drops the sprite. A fault in an optional value, in one layer of
  // several or in the drawing's file leaves the sprite loaded.
  const Case cases[] = {
      {R"({"shape": "hexagon"})", "\"shape\" must be one of", false},
      {R"({"emoji": "🍓", "text": "x"})", "needs exactly one of", false},
      {R"({"shape": "polygon"})", "a polygon needs", false},
      {R"({"emoji": "🍓", "size": [0, 1]})", "\"size\" must be positive", false},
      {R"({"emoji": "🍓", "size": 2})", "\"size\" must be [width, height]", false},
      {R"({"shape": "circle", "color": "red"})", "\"color\" must be a colour", true},
      {R"({"shape": "circle", "colour": "#ff0000"})", "unknown key \"colour\"", true},
      {R"({"layers": [{"shape": "blob"}, {"emoji": "🍒"}]})", "layer 0:", true},
      {R"({"svg": "../outside.svg"})", "\"svg\" must name a drawing inside the assets folder", false},
      {R"({"svg": "/etc/art.svg"})", "\"svg\" must name a drawing inside the assets folder", false},
      {R"({"svg": "art/bowl.png"})", "\"svg\" must name a drawing inside the assets folder", false},
      {R"({"svg": "art/missing.svg", "size": [2, 1]})", "cannot open the drawing ", true, "/art/missing.svg (a placeholder"},
      {R"({"svg": "fine.svg", "recolor": {"#ff8fb8": "blue"}})", "\"recolor\" pairs are", true},
      {R"({"emoji": "🍓", "cut": [[0, 0], [0.5, 0]]})", "\"cut\" must be at least three", true},
      {R"({"svg": "not_svg.svg"})", "the drawing ", true, "not_svg.svg is not an SVG file"},
  };
  // This file has the right ending but the wrong content, so it passes the check on the name and
  // fails only when it is read. The good drawing beside it leaves the "recolor" case with just one
  // fault.
  dir.Write("not_svg.svg", "just words");
  dir.Write("fine.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  for (const Case& c : cases) {
    // A new catalog for each case keeps the problems of earlier cases out of the count, and the
    // repeated ids from meeting each other.
    AssetCatalog fresh;
    const std::string path = dir.Write("one.json", std::string("{\n  \"fine\": {\"emoji\": \"🍦\"},\n  \"odd\": ") +
                                                       c.entry + "\n}\n");
    fresh.LoadSprites(path);
    // One fault must give one message, not a trail of follow-on complaints. Being an ASSERT, it
    // also guards the reads of the first element below.
    ASSERT_EQ(fresh.problems().size(), 1u) << c.entry;
    EXPECT_THAT(fresh.problems()[0], HasSubstr(path + ":3: sprite \"odd\": " + c.problem)) << c.entry;
    EXPECT_THAT(fresh.problems()[0], HasSubstr(c.also)) << c.entry;
    EXPECT_EQ(fresh.HasSprite(Name("odd")), c.loads) << c.entry;
    // The good neighbour has to load in every case: a fault stays confined to its own entry.
    EXPECT_TRUE(fresh.HasSprite(Name("fine")));
  }
}

TEST_F(AssetCatalogTest, AnIdGivenTwiceIsReportedAtTheRepeat) {
  const std::string path = dir.Write("sprites.json",
                                     "{\n"
                                     "  \"banana\": {\"emoji\": \"🍌\"},\n"
                                     "  \"cherry\": {\"emoji\": \"🍒\"},\n"
                                     "  \"banana\": {\"shape\": \"circle\", \"color\": \"#ffe135\"}\n"
                                     "}\n");
  catalog.LoadSprites(path);
  ASSERT_EQ(catalog.problems().size(), 1u) << AllProblems();
  EXPECT_THAT(catalog.problems()[0], HasSubstr(path + ":4: sprite \"banana\" is given again"));
  EXPECT_EQ(catalog.Sprite(Name("banana"))->kind, content::SpriteKind::kShape);  // the later one
}

// Inside an entry, too: the parse keeps the later value, so the catalog says which one it used.
TEST_F(AssetCatalogTest, AKeyGivenTwiceInsideAnEntryIsReportedWithItsPlace) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"{\n  \"banana\": {\"shape\": \"circle\", \"color\": \"#ffffff\",\n    \"color\": \"#000000\"}\n}\n",
       ":3: \"color\" is given again in banana; this one is used"},
      {"{\n  \"banana\": {\"layers\": [{\"emoji\": \"a\"},\n    {\"shape\": \"circle\", \"color\": \"#ffffff\", \"color\": "
       "\"#000000\"}]}\n}\n",
       ":3: \"color\" is given again in banana.layers[1]; this one is used"},
  };
  for (const auto& c : cases) {
    content::AssetCatalog fresh;
    const std::string path = dir.Write("sprites.json", c.text);
    fresh.LoadSprites(path);
    ASSERT_EQ(fresh.problems().size(), 1u) << c.text << "\n" << ::testing::PrintToString(fresh.problems());
    // The whole message is compared here, not just a part of it, so any change to the wording has
    // to be made in the table too.
    EXPECT_EQ(fresh.problems()[0], path + c.problem);
    EXPECT_TRUE(fresh.HasSprite(Name("banana"))) << c.text;
  }
}

TEST_F(AssetCatalogTest, SoundDurationsComeFromTheGeneratedIndexElseAreEstimated) {
  // Only "pop" gets a line in the index written next; the two phrases are left out of it so that
  // their lengths have to be estimated.
  const std::string manifest = dir.Write("sounds.json", R"({
    "pop":   {"effect": "pop"},
    "yummy": {"say": "Yummy!", "voice": "en+f3", "pitch": 70},
    "long":  {"say": "This is a rather long sentence for a small child"}
  })");
  // The index lies in the folder passed to LoadSounds as its second argument, and the file it
  // names is taken relative to that folder.
  dir.Write("index.json", R"({"pop": {"file": "pop.wav", "seconds": 0.137}})");
  catalog.LoadSounds(manifest, dir.path().string());
  EXPECT_EQ(AllProblems(), "");
  EXPECT_FLOAT_EQ(catalog.SoundDuration(Name("pop")), 0.137f);
  EXPECT_TRUE(catalog.Sound(Name("pop"))->measured);
  EXPECT_EQ(catalog.Sound(Name("pop"))->file, (dir.path() / "pop.wav").string());
  EXPECT_FALSE(catalog.Sound(Name("yummy"))->measured);
  EXPECT_GT(catalog.SoundDuration(Name("yummy")), 0.3f);
  // The estimate has to grow with the phrase: ten words must come out more than a second longer
  // than one.
  EXPECT_GT(catalog.SoundDuration(Name("long")), catalog.SoundDuration(Name("yummy")) + 1.0f);
  EXPECT_EQ(catalog.Sound(Name("yummy"))->pitch, 70);
}

TEST_F(AssetCatalogTest, BadSoundsAreSkippedWithTheirLine) {
  const std::string manifest = dir.Write("sounds.json",
                                         "{\n"
                                         "  \"ok\": {\"effect\": \"coin\"},\n"
                                         "  \"odd\": {\"effect\": \"kaboom\"},\n"
                                         "  \"../evil\": {\"effect\": \"pop\"},\n"
                                         "  \"both\": {\"effect\": \"pop\", \"say\": \"hi\"}\n"
                                         "}\n");
  catalog.LoadSounds(manifest, dir.path().string());
  EXPECT_EQ(catalog.sound_count(), 1u);
  const std::string all = AllProblems();
  EXPECT_THAT(all, HasSubstr(manifest + ":3: sound \"odd\": \"effect\" must be one of pop"));
  // The id itself becomes a file name, so one that would climb out of the folder is refused
  // although its effect is known.
  EXPECT_THAT(all, HasSubstr(manifest + ":4: sound \"../evil\": ids of sounds name files"));
  EXPECT_THAT(all, HasSubstr(manifest + ":5: sound \"both\": needs exactly one"));
}

TEST_F(AssetCatalogTest, ShippedCatalogLoadsCleanly) {
  // The audio folder is the test's own, with no index in it, so the shipped files must load
  // without problems even before any sound has been generated.
  const content::CatalogPaths paths{ICECREAM_SOURCE_DIR "/assets/sprites.json", ICECREAM_SOURCE_DIR "/assets/sounds.json",
                                    dir.path().string(), ICECREAM_SOURCE_DIR "/assets/fonts.json"};
  EXPECT_EQ(catalog.Load(paths), std::vector<std::string>{});
  // These ids must exist in the shipped catalog; renaming one there means changing it here as
  // well.
  for (const char* id : {"ice_cream", "cone", "bowl", "milk", "egg", "strawberry", "banana", "cherry", "chocolate",
                         "cart", "coin", "star", "sparkle", "button_play", "button_next", "title"})
    EXPECT_TRUE(catalog.HasSprite(Name(id))) << id;
  for (const char* id : {"pop", "swoosh", "tick", "coin", "hum", "cheer", "click", "amazing", "good_job",
                         "thats_great", "yummy"})
    EXPECT_TRUE(catalog.HasSound(Name(id))) << id;
}

}  // namespace
}  // namespace sdl::testing
