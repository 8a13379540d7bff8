// The sound holder, the celebration table and the supermarket's cues.
#include "frame/shopping_sounds.h"
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

class Sounds : public FrameTest {
 protected:
  // A supermarket sound list whose cues are named "ShoppingSounds/<index>".
  ShoppingSoundManager& MakeShop() {
    engine::GameObject& shop = Make("Shop");
    ShoppingSoundManager& m = shop.AddBehaviour<ShoppingSoundManager>();
    // The 24 entries cover every index the named cues ask for, the highest being 22.
    for (int i = 0; i < 24; ++i) {
      engine::GameObject& cue = Make("Shopping_" + std::to_string(i), &shop);
      cue.Add<engine::AudioSource>().clip = engine::Name("ShoppingSounds/" + std::to_string(i));
      m.ShoppingSounds.emplace_back(&cue);
    }
    return m;
  }
};

TEST_F(Sounds, TheFirstHolderSurvivesLoadsAndALaterCopyRemovesItself) {
  SoundController& first = MakeSoundHolder("SoundController");
  // Committing a staged scene replaces the current one. Finding the same holder afterwards shows
  // that it was carried across, not rebuilt.
  world.CreateStaged("Scenery", nullptr);
  world.CommitStaged("Next");
  EXPECT_EQ(world.Find("SoundController"), &first.object());

  SoundController& copy = MakeSoundHolder("SoundControllerCopy");
  // The copy needs a frame to disappear, so it is looked for only after the step.
  Frames(1);
  EXPECT_EQ(world.Find("SoundControllerCopy"), nullptr) << "the copy destroyed itself";
  EXPECT_EQ(SoundController::instance, &first);
  (void)copy;
  // PlayCue takes no holder, so this shows that cues still find a filled bank once the copy is
  // gone.
  PlayCue(&SoundController::OtherzSounds, 12);
  EXPECT_THAT(Cues(), ElementsAre("OtherzSounds/12"));
}

// A scene that holds a music object is loaded three times (the factory reloads itself): the
// first tune plays on through every load, and no later copy is ever heard.
TEST_F(Sounds, MusicSurvivesLoadsOncePerSide) {
  // Stages one music object per side and commits them as a scene, as a real load would. The two
  // frames let a first tune start and a later copy remove itself.
  auto load = [&](const char* scene) {
    for (const char* tune : {"menu_tune", "factory_tune"}) {
      engine::GameObject& music = world.CreateStaged(tune, nullptr);
      auto& audio = music.Add<engine::AudioSource>();
      audio.clip = engine::Name(tune);
      audio.loop = audio.play_on_awake = true;
      if (tune == std::string("menu_tune")) music.AddBehaviour<BgSoundController>();
      else music.AddBehaviour<BgSoundController_F_Live>();
    }
    world.CommitStaged(scene);
    Frames(2);
  };
  load("IceCreamFactoryScene");
  engine::GameObject* menu = world.Find("menu_tune");
  engine::GameObject* factory = world.Find("factory_tune");
  ASSERT_TRUE(menu && factory);
  EXPECT_THAT(Cues(), ElementsAre("menu_tune", "factory_tune"));
  load("IceCreamFactoryScene");
  load("IceCreamFactoryScene");
  EXPECT_TRUE(Cues().empty()) << "no copy started its tune";
  // Comparing with the pointers of the first load proves that the originals survived; a lone newer
  // copy under the same name would fail.
  EXPECT_EQ(world.FindAllNamed("menu_tune"), std::vector<engine::GameObject*>{menu});
  EXPECT_EQ(world.FindAllNamed("factory_tune"), std::vector<engine::GameObject*>{factory});
  EXPECT_TRUE(menu->audio()->IsPlaying());
  EXPECT_TRUE(factory->audio()->IsPlaying());
}

TEST_F(Sounds, PlayingACueThatPlaysRestartsItAndTwoCuesMix) {
  SoundController& s = MakeSoundHolder();
  PlayCue(&SoundController::Buttons, 1);
  Frames(3);
  // The cue is still playing here, so its second appearance in the list is the restart. Cue 17
  // then starts without stopping cue 1.
  PlayCue(&SoundController::Buttons, 1);
  PlayCue(&SoundController::Buttons, 17);
  EXPECT_TRUE(s.Buttons[1]->IsPlaying());
  EXPECT_TRUE(s.Buttons[17]->IsPlaying());
  EXPECT_THAT(Cues(), ElementsAre("Buttons/1", "Buttons/1", "Buttons/17"));
}

TEST_F(Sounds, TheCelebrationFollowsItsTableForEveryDraw) {
  SoundController& s = MakeSoundHolder();
  const std::map<int, std::vector<std::string>> table = {
      {1, {"VoiceSounds/3", "TaskSounds/2"}},    {2, {"VoiceSounds/1", "OtherzSounds/23"}},
      {3, {"VoiceSounds/18", "OtherzSounds/24"}}, {4, {"VoiceSounds/8", "OtherzSounds/23"}},
      {5, {"GameSounds/16", "OtherzSounds/26"}},  {6, {"GameSounds/14", "TaskSounds/3"}},
      {7, {"TaskSounds/7"}},                      {8, {"OtherzSounds/23"}},
      {9, {"OtherzSounds/24"}},                   {10, {"OtherzSounds/23"}},
      {11, {"OtherzSounds/26"}},                  {12, {"TaskSounds/6"}}};
  // Has the same seed as the fixture's source, so the two stay in step as long as each celebration
  // draws exactly once and nothing else draws. An extra draw in the set-up or the holder would
  // shift every row.
  engine::Random twin(1234);  // draws what the game's random source will draw
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // The upper bound is excluded, so the draws run from 1 to 12 and match the rows of the table.
    const int r = twin.Range(1, 13);
    seen.insert(r);
    s.PlaySoundRadomly();
    EXPECT_EQ(Cues(), table.at(r)) << "draw " << r;
  }
  EXPECT_EQ(seen.size(), 12u) << "every outcome came up";
}

TEST_F(Sounds, GotEverythingPlaysOneAndAHalfSecondsAfterEachCall) {
  ShoppingSoundManager& m = MakeShop();
  m.PlayGotEverythingSound();
  Frames(30);
  m.PlayGotEverythingSound();
  // The first call is due at frame 90 and the second, made at frame 30, at frame 120. Frame 89 is
  // still silent, and the later call neither cancels nor delays the first.
  Frames(59);
  EXPECT_TRUE(Cues().empty());
  Frames(1);
  EXPECT_THAT(Cues(), ElementsAre("ShoppingSounds/13"));
  Frames(30);
  EXPECT_THAT(Cues(), ElementsAre("ShoppingSounds/13"));
  // These two play at once: no frame is run before the cues are read.
  m.Perfect_sound();
  m.WrongSelection_sound();
  EXPECT_THAT(Cues(), ElementsAre("ShoppingSounds/22", "ShoppingSounds/5"));
}

TEST_F(Sounds, ACueMissingFromItsBankIsLoggedOnceAndSkipped) {
  MakeSoundHolder();
  engine::Log::Drain();
  PlayCue(&SoundController::ParticlesSounds, 9);
  // The second miss of the same entry must add no line, and neither call may play anything.
  PlayCue(&SoundController::ParticlesSounds, 9);
  EXPECT_TRUE(Cues().empty());
  EXPECT_THAT(engine::Log::Drain(), ElementsAre("ParticlesSounds has no entry 9 (it has 8)"));
}

// Scene data calls these by name from buttons and animation events, so they are reached the same way.
TEST_F(Sounds, EveryNamedSupermarketCuePlaysItsEntry) {
  ShoppingSoundManager& m = MakeShop();
  engine::GameObject& weighing = Make("WeighingSounds");
  weighing.Add<engine::AudioSource>().clip = engine::Name("WeighingSounds/0");
  // The shop holds a plain pointer to this local bank, so the bank must outlive its use; the
  // pointer is set back to null before the test ends.
  CueBank weighing_sounds;
  weighing_sounds.emplace_back(&weighing);
  m.weighing_sounds = &weighing_sounds;
  const std::vector<std::pair<const char*, const char*>> table = {
      {"PlaySound_RottenItems", "ShoppingSounds/11"},  {"PlaySound_PickItems", "ShoppingSounds/15"},
      {"MoveSound", "ShoppingSounds/16"},              {"WEGotEverythingSound", "ShoppingSounds/13"},
      {"PlaceItCareffullySound", "ShoppingSounds/10"}, {"GreatShoppingSound", "ShoppingSounds/2"},
      {"WrongSelection_sound", "ShoppingSounds/5"},    {"ToolSound_sound", "ShoppingSounds/5"},
      {"Perfect_sound", "ShoppingSounds/22"},          {"TagSound", "WeighingSounds/0"}};
  for (const auto& [method, cue] : table) {
    // Goes through the class table, so a cue method that is not registered under its name fails
    // here instead of staying silent in a scene.
    const engine::MethodInfo* info = ShoppingSoundManager::StaticClass().FindMethod(engine::Name(method));
    ASSERT_NE(info, nullptr) << method;
    info->invoke(m, engine::Arg{});
    EXPECT_THAT(Cues(), ElementsAre(cue)) << method;
  }
  m.weighing_sounds = nullptr;  // outside the weighing mode the tag has no sound
  m.TagSound();
  EXPECT_TRUE(Cues().empty());
}

}  // namespace
}  // namespace game::testing
