/*
 * Sets up the world that each frame test runs in and the sound helpers the tests share. The
 * constructor hands the fixture's random source, analytics sink and prefs store to the world by
 * pointer, then resets the log and both shared holders so that nothing carries over from an
 * earlier test. A test can then build a sound holder with named cues, step the world and read back
 * what was played.
 */
#include "tests/frame/frame_world.h"

namespace game::testing {
namespace {

engine::Services MakeServices(engine::Random& random, engine::AnalyticsSink& analytics, engine::PrefsStore& prefs) {
  engine::Services s;
  s.random = &random;
  s.analytics = &analytics;
  s.prefs = &prefs;
  return s;
}

}  // namespace

// The services must be declared before the world in the class, because members are built in that
// order and the world is given their addresses.
FrameTest::FrameTest() : world(MakeServices(random, analytics, prefs)) {
  engine::Log::Reset();
  engine::Log::SetEcho(false);
  GameManager_F_Live::ResetForTests();
  GameManager::ResetForTests();
  world.SetSceneLoader(&loader);
  engine::GameObject& cam = world.Create("Camera");
  cam.Add<engine::Camera>();
}

SoundController& FrameTest::MakeSoundHolder(const std::string& name) {
  engine::GameObject& holder = Make(name);
  // Kept hidden while the banks are filled, so the controller is first shown with complete lists.
  holder.SetActive(false);
  SoundController& sounds = holder.AddBehaviour<SoundController>();

  for (const CueBankInfo& b : kCueBanks) {
    // A bank with no required size, where min_entries is 0, gets four cues; the others get exactly
    // their minimum.
    const size_t size = b.min_entries ? b.min_entries : 4;  // the popups play four cues
    for (size_t i = 0; i < size; ++i) {
      engine::GameObject& cue = Make(std::string(b.name) + "_" + std::to_string(i), &holder);
      cue.Add<engine::AudioSource>().clip = engine::Name(std::string(b.name) + "/" + std::to_string(i));
      (sounds.*b.bank).emplace_back(&cue);
    }
  }
  holder.SetActive(true);
  return sounds;
}

// Draining means each play is reported once, so a test can call this and ignore the result to
// start from an empty list.
std::vector<std::string> FrameTest::Cues() {
  std::vector<std::string> out;
  for (const auto& play : world.DrainSoundPlays()) out.push_back(play.clip.str());
  return out;
}

}  // namespace game::testing
