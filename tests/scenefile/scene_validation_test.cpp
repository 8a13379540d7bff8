// Broken scene files are refused with a line naming the file, the object path and the field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scenefile/scene_test_support.h"

namespace scenefile::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One row of the table below. Texts are matched as substrings, so a line may leave out the folder
// in front of 'fixtures/' or stop before the end of a long message, as the ease case does after
// its first two names.
struct BrokenCase {
  // Serves as the scene to load, the text printed on failure and the test's name suffix, so it
  // must be unique and hold only characters GoogleTest allows in a name.
  const char* scene;
  std::vector<std::string> lines;        // each must appear in the problems
  std::vector<std::string> absent = {};  // follow-on complaints that must not
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BrokenCase's namespace;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.scene; }

// Rows with several lines show that checking goes on after the first problem and reports them
// together. A syntax error is placed by its line number, most other problems by object path and
// field. The absent texts keep one mistake from being reported twice: in BrokenContent an unknown
// sound must not also bring a complaint that the object lacks an audio source.
const BrokenCase kBroken[] = {
    {"BrokenTweenMethod",
     {"fixtures/BrokenTweenMethod.json: Canvas/PlayButton: tweens[0].on_complete.method: 'Canvas/Loading' has no "
      "behaviour with a method 'ShowLodaing' (did you mean 'ShowLoading'?)"}},
    {"BrokenSyntax", {"fixtures/BrokenSyntax.json:4: syntax error while parsing object key"}},
    {"BrokenRepeatedKey", {"fixtures/BrokenRepeatedKey.json: 'objects' is given again on line 4: give it once"}},
    {"BrokenKeyTypo",
     {"fixtures/BrokenKeyTypo.json: Cone: unknown key 'sprit' (did you mean 'sprite'?)",
      "fixtures/BrokenKeyTypo.json: Star: sprite: unknown key 'colour' (did you mean 'color'?)"}},
    {"BrokenTopKey",
     {"fixtures/BrokenTopKey.json: unknown key 'object' (did you mean 'objects'?)",
      "fixtures/BrokenTopKey.json: needs 'objects'"}},
    {"BrokenTemplate",
     {"fixtures/BrokenTemplate.json: Penny: template: unknown template 'Coni' (did you mean 'Coin'?)",
      "fixtures/BrokenTemplate.json: define.Loop.template: template 'Loop' is built from itself"}},
    {"BrokenTemplateFile",
     {"fixtures/BrokenTemplateFile.json: templates[0]: fixtures/templates/missing.json:0: cannot open the file",
      "fixtures/BrokenTemplateFile.json: Box: unknown key 'sprit' (did you mean 'sprite'?)"}},
    {"BrokenClass",
     {"fixtures/BrokenClass.json: Cone: behaviours[0].class: unknown class 'SceneProbr' (did you mean 'SceneProbe'?)",
      "fixtures/BrokenClass.json: Cone: behaviours[1].class: class 'SceneAbstractProbe' is abstract"}},
    {"BrokenField",
     {"fixtures/BrokenField.json: Cone: behaviours[0].Speeed: SceneProbe has no field 'Speeed' (did you mean "
      "'Speed'?)",
      "fixtures/BrokenField.json: Cone: behaviours[0].Count: expected a whole number, got \"two\""}},
    {"BrokenShortList",
     {"fixtures/BrokenShortList.json: Picker: behaviours[0].Items: needs at least 3 entries, has 2",
      "fixtures/BrokenShortList.json: EmptyPicker: behaviours[0].Items: needs at least 3 entries, has 0"}},
    {"BrokenContent",
     {"fixtures/BrokenContent.json: Cone: sprite: unknown sprite 'cnoe'",
      "fixtures/BrokenContent.json: Cone: audio: unknown sound 'popp'",
      "fixtures/BrokenContent.json: Cone: behaviours[0].Picture: unknown sprite 'nope'"},
     {"lacks an audio source"}},
    {"BrokenPaths",
     {"fixtures/BrokenPaths.json: Cone: press_button.target: no object at path 'Cone/Missing'",
      "fixtures/BrokenPaths.json: Cone: behaviours[0].Target: no object at path 'Nowhere'",
      "fixtures/BrokenPaths.json: Cone: behaviours[0].Voice: object 'Dancer' lacks an audio source",
      "fixtures/BrokenPaths.json: Dancer: clips.wave.tracks[0].target: 'Dancer' has no child 'Arm'"}},
    {"BrokenArgs",
     {"fixtures/BrokenArgs.json: Go: screen_button.on_click[0].arg: SceneProbe.TakeInt takes an int, not a string",
      "fixtures/BrokenArgs.json: Go: screen_button.on_click[1].arg: no object at path 'Nobody'",
      "fixtures/BrokenArgs.json: Go: screen_button.on_click[2].arg: expected a number or a text, got true"}},
    {"BrokenEvents",
     {"fixtures/BrokenEvents.json: clips.wave.events[0]: its time is past the clip's length",
      "fixtures/BrokenEvents.json: Dancer: clips.wave.events[1].method: 'Dancer' has no behaviour with a method "
      "'Wavee'"},
     {"unknown clip"}},
    {"BrokenActions",
     {"fixtures/BrokenActions.json: Bottle: press_button: 'Bottle' has no tween 'wobbel' (did you mean 'wobble'?)",
      "fixtures/BrokenActions.json: Bottle: screen_button.on_click[0]: 'Bottle' has no animator",
      "fixtures/BrokenActions.json: Bottle: screen_button.on_click[1]: 'Bottle' has no audio source to play_sound",
      "fixtures/BrokenActions.json: Bottle: screen_button.on_click[2].arg: there is no scene named 'Nowhere'",
      "fixtures/BrokenActions.json: Bottle: screen_button.on_click[3].action: unknown action 'jump'",
      "fixtures/BrokenActions.json: Bottle: screen_button.on_click[4].arg: 'hide' takes no arg"}},
    {"BrokenAnimator",
     {"fixtures/BrokenAnimator.json: Dancer: animator.states[0].next: no state 'rest'",
      "fixtures/BrokenAnimator.json: Dancer: animator.states[1].clip: unknown clip 'hop'",
      "fixtures/BrokenAnimator.json: Dancer: animator.default: no state 'idel' (did you mean 'idle'?)"}},
    {"BrokenTweens",
     {"fixtures/BrokenTweens.json: Coin: tweens[0].ease: expected one of linear, easeInQuad",
      "fixtures/BrokenTweens.json: Coin: tweens[1].id: tween id 'pop' is used twice on this object",
      "fixtures/BrokenTweens.json: Coin: tweens[2]: needs 'kind'",
      "fixtures/BrokenTweens.json: Coin: tweens[3]: a color tween takes 'color' and 'from_color', not 'to'",
      "fixtures/BrokenTweens.json: Coin: tweens[3]: a color tween needs 'color'"}},
    {"BrokenSceneName",
     {"fixtures/BrokenSceneName.json: scene: says \"Other\" but the file is named 'BrokenSceneName'"}},
    {"BrokenLimits",
     {"fixtures/BrokenLimits.json: Coin: tweens[0].time: a looping tween takes at least 0.001 s a pass, got 1e-05",
      "fixtures/BrokenLimits.json: Coin: tweens[1].speed: must lie within 0.001..100000, got 500000",
      "fixtures/BrokenLimits.json: Coin: tweens[2].delay: must lie within 0..3600, got -1",
      "fixtures/BrokenLimits.json: Coin: tweens[3].loops: a count of passes, or -1 for no end; got -5",
      "fixtures/BrokenLimits.json: Coin: clips.flicker.length: a looping clip lasts at least 0.001 s, got 1e-05",
      "fixtures/BrokenLimits.json: Coin: animator.speed: must lie within 0..100, got 5000",
      "fixtures/BrokenLimits.json: Coin: animator.states[0].speed: must lie within 0..100, got -2",
      "fixtures/BrokenLimits.json: Button: position: expected [x, y] or [x, y, z], got [1e+300,0]",
      "fixtures/BrokenLimits.json: Button: sprite.order: number out of range: 18446744073709551615",
      "fixtures/BrokenLimits.json: Button: press_button.arg: number out of range: -2147483648",
      "fixtures/BrokenLimits.json: Camera: camera.size: must lie within 0.01..10000, got 0"}},
    {"BrokenNesting",
     {"/x/x/x: children: objects nest deeper than 64 levels (does a template hold itself among its children?)"}},
    {"BrokenNames",
     {"fixtures/BrokenNames.json: Shelf/Top: name: a name cannot hold '/'",
      "fixtures/BrokenNames.json: objects[1]: an object needs a \"name\""}},
};

// Joins the shared fixture with a table row as its parameter. GoogleTest builds a new fixture for
// each row, so every case starts with its own world and an emptied journal.
class SceneValidationTest : public SceneFileTest, public ::testing::WithParamInterface<BrokenCase> {};

// Loads the broken scene once and checks the returned text, then checks that the world is as it
// was before the load.
TEST_P(SceneValidationTest, RefusesWithEveryProblemNamed) {
  const BrokenCase& c = GetParam();
  // Taken before the load so that the count afterwards shows whether any object of the refused
  // scene stayed behind.
  const size_t objects_before = world.object_count();
  const std::string error = Load(c.scene);
  for (const std::string& line : c.lines) EXPECT_THAT(error, HasSubstr(line)) << c.scene;
  for (const std::string& line : c.absent) EXPECT_THAT(error, Not(HasSubstr(line))) << c.scene;
  EXPECT_EQ(world.object_count(), objects_before) << "the staged objects of a refused scene must go";
  // Probes note 'created' as soon as they come to life, so an empty journal means that none of
  // them got even that far.
  EXPECT_TRUE(Journal().empty()) << "nothing of a refused scene may run";
}

// The last argument names each test after its scene instead of its index, so a failing case can be
// found, or run alone by filter, without counting rows.
INSTANTIATE_TEST_SUITE_P(SceneFixtures, SceneValidationTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.scene); });

// The cases above start from an empty world; this one has a live scene to lose, and checks that a
// refusal leaves its name, objects and behaviour untouched.
TEST_F(SceneFileTest, RefusedSceneLeavesThePreviousOneLive) {
  ASSERT_EQ(Load("Menu"), "");
  // Kept to compare by address later: a Title that had been removed and loaded again would have
  // the same name but need not be the same object.
  engine::GameObject* title = Find("Title");
  ASSERT_NE(title, nullptr);
  const size_t objects = world.object_count();

  const std::string error = Load("BrokenTweenMethod");
  EXPECT_THAT(error, HasSubstr("fixtures/BrokenTweenMethod.json: Canvas/PlayButton: tweens[0].on_complete.method: "
                               "'Canvas/Loading' has no behaviour with a method 'ShowLodaing'"));

  EXPECT_EQ(world.scene_name(), "Menu");
  EXPECT_EQ(Find("Title"), title);
  EXPECT_TRUE(title->live());
  // Canvas belongs to the refused scene, so finding it here would mean that part of that scene had
  // leaked into the world.
  EXPECT_EQ(Find("Canvas"), nullptr);
  EXPECT_EQ(world.object_count(), objects);
  Frames(30);  // the refused pulse never runs: nothing of it is left to call the typo
  // The exact list matters: 'created' came from loading Menu and 'start' from the first of the
  // thirty frames. A second 'created' would mean that Title had been rebuilt, and any other entry
  // that the refused scene had run.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Title.created", "Title.start"}));
}

// A key given twice is refused wherever it sits: the parse keeps only the last one, so the first
// sprite, field or list of objects would vanish without a word.
TEST_F(SceneFileTest, AKeyGivenTwiceIsRefusedAtEveryDepthWithItsPlaceAndLine) {
  namespace fs = std::filesystem;
  // The folder's name appears in the expected problems, which start at 'repeated_keys/'; whatever
  // path the temporary directory has in front of it does not matter to a substring match.
  const fs::path folder = fs::path(::testing::TempDir()) / "repeated_keys";
  // Creates the scene folder and its templates subfolder in one call, and succeeds if they are
  // already there.
  fs::create_directories(folder / "templates");
  // This load has to come before the loader is replaced, because Menu is in the fixtures folder
  // and not in the one made here.
  ASSERT_EQ(Load("Menu"), "") << "the fixtures' menu is what must stay";
  SceneLibrary repeats(folder, catalog);
  // From here on scene names are looked up in the temporary folder, while the world keeps the Menu
  // it already holds.
  world.SetSceneLoader(&repeats);
  const struct {
    const char* name;
    std::string text;
    std::string problem;
  } cases[] = {
      {"top level",
       R"({"scene": "Repeats", "objects": [{"name": "Cone"}],
           "objects": [{"name": "Cup"}]})",
       "repeated_keys/Repeats.json: 'objects' is given again on line 2: give it once"},
      {"nested object",
       R"({"scene": "Repeats", "objects": [{"name": "Cone", "sprite": {"id": "cone", "order": 1,
           "order": 2}}]})",
       "repeated_keys/Repeats.json: objects[0].sprite: 'order' is given again on line 2: give it once"},
      {"object in a list",
       R"({"scene": "Repeats", "objects": [{"name": "Cone"}, {"name": "Cup", "children": [{"name": "Lid",
           "behaviours": [{"class": "SceneProbe", "Speed": 1,
                           "Speed": 2}]}]}]})",
       "repeated_keys/Repeats.json: objects[1].children[0].behaviours[0]: 'Speed' is given again on line 3: give it "
       "once"},
      {"template file",
       R"({"scene": "Repeats", "templates": ["templates/parts.json"], "objects": [{"name": "Cone", "template": "Cone"}]})",
       "repeated_keys/templates/parts.json: templates.Cone: 'sprite' is given again on line 2: give it once"},
  };
  // Written once, as only the last case uses it. That case's scene file has no repeated key
  // itself, so its problem must be reported against the template file. The stream is a temporary,
  // closed at the end of the statement, so the file is complete before it is read.
  std::ofstream(folder / "templates" / "parts.json") << R"({"templates": {"Cone": {"sprite": "cone",
    "sprite": "star"}}})";
  // The cases can share one world because each load is refused: Menu is still the current scene
  // when the next case begins.
  for (const auto& c : cases) {
    // Each case overwrites the same file, since opening an ofstream this way truncates it. The
    // name must stay 'Repeats' to agree with the 'scene' value inside, or a name mismatch would be
    // a problem of its own.
    std::ofstream(folder / "Repeats.json") << c.text;
    const std::string problems = Load("Repeats");
    EXPECT_THAT(problems, HasSubstr(c.problem)) << c.name;
    EXPECT_EQ(world.scene_name(), "Menu") << c.name << ": the load is refused";
  }
  // Clears the scene and template files away, so that a later run does not start with leftovers in
  // the shared temporary directory.
  fs::remove_all(folder);
}

}  // namespace
}  // namespace scenefile::testing
