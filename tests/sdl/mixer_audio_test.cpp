// Sound through SDL2_mixer on SDL's dummy device, which plays in real time without a speaker:
// cues mix, restart, loop and end; a missing file or device falls back to timed silence.
#include "platform/sdl/mixer_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "tests/sdl/temp_dir.h"

namespace sdl::testing {
namespace {

using engine::Name;

// A mono 16-bit 44.1 kHz sine tone.
void WriteTone(const std::string& path, double seconds) {
  // Mono 16-bit samples take two bytes each, so "short" at 0.05 s is 2205 frames and 4410 bytes.
  const uint32_t rate = 44100, frames = static_cast<uint32_t>(seconds * rate), bytes = frames * 2;
  std::ofstream out(path, std::ios::binary);
  // These write the host's own byte order; WAV fields are little-endian, so the header comes out
  // right on a little-endian host.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header gives 36 plus the samples.
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out.write("data", 4), u32(bytes);
  // A peak of 8000 stays well inside 16 bits. The value goes through int16_t first because turning
  // a negative double straight into an unsigned type is undefined.
  for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
}

class MixerAudioTest : public ::testing::Test {
 protected:
  MixerAudioTest() {
    // The log is reached through static calls and so shared between tests; it is reset here and in
    // the destructor so that line counts concern one test alone.
    engine::Log::Reset();
    engine::Log::SetEcho(false);
    Add("short", 0.05);
    Add("long", 5.0);
    // The entry has a length but no file behind it, which leaves the catalog's duration as the
    // only thing that can time the cue.
    content::SoundEntry ghost;
    ghost.file = (dir.path() / "ghost.wav").string();  // never generated
    ghost.duration = 0.8f;
    catalog.AddSound("ghost", ghost);
  }
  ~MixerAudioTest() override { engine::Log::Reset(); }
  // The catalog's duration and the file's real length come from the same number, so a cue should
  // last equally long whether the device plays it or the clock times it.
  void Add(const std::string& id, double seconds) {
    content::SoundEntry e;
    e.file = (dir.path() / (id + ".wav")).string();
    e.duration = static_cast<float>(seconds);
    WriteTone(e.file, seconds);
    catalog.AddSound(id, e);
  }
  // Waits (a few seconds at most) for the dummy device to play a voice out.
  static bool EndsSoon(const MixerAudio& audio, uint64_t voice) {
    // The clock passed in stays at 0, so only the device can end the voice, not elapsed game time.
    // 300 waits of 10 ms allow about three seconds.
    for (int i = 0; i < 300 && audio.IsPlaying(voice, 0); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !audio.IsPlaying(voice, 0);
  }

  TempDir dir;
  content::AssetCatalog catalog;
};

TEST_F(MixerAudioTest, CuesMixAndEachOneEnds) {
  MixerAudio audio(catalog);
  ASSERT_TRUE(audio.device_open());
  const uint64_t a = audio.Play(Name("long"), false, 1, 0);
  const uint64_t b = audio.Play(Name("long"), false, 0.5f, 0);
  const uint64_t c = audio.Play(Name("short"), false, 1, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(audio.IsPlaying(a, 0));
  EXPECT_TRUE(audio.IsPlaying(b, 0));
  EXPECT_TRUE(EndsSoon(audio, c));
  // "long" lasts 5 s and EndsSoon gives up after about 3, so a is still due to be playing unless
  // the end of c took it along.
  EXPECT_TRUE(audio.IsPlaying(a, 0));
  audio.Stop(a);
  EXPECT_FALSE(audio.IsPlaying(a, 0));
  EXPECT_TRUE(audio.IsPlaying(b, 0));
}

TEST_F(MixerAudioTest, LoopsKeepPlayingUntilStopped) {
  MixerAudio audio(catalog);
  ASSERT_TRUE(audio.device_open());
  const uint64_t loop = audio.Play(Name("short"), true, 1, 0);
  const uint64_t once = audio.Play(Name("short"), false, 1, 0);
  EXPECT_TRUE(EndsSoon(audio, once));  // by then the loop has gone round at least once
  EXPECT_TRUE(audio.IsPlaying(loop, 0));
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop, 0));
}

TEST_F(MixerAudioTest, PlayingAPlayingSourceRestartsIt) {
  MixerAudio audio(catalog);
  // The world is declared after the audio it points to, so it is destroyed first.
  engine::World world(engine::Services{&catalog, &audio});
  auto& source = world.Create("speaker").Add<engine::AudioSource>();
  source.clip = Name("long");
  source.Play();
  // The second Play overwrites source.voice, so the first id is kept to ask about the old voice
  // afterwards.
  const uint64_t first = source.voice;
  source.Play();
  EXPECT_NE(source.voice, first);
  EXPECT_FALSE(audio.IsPlaying(first, 0));
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(MixerAudioTest, MoreCuesThanChannelsStillEndOnTime) {
  MixerAudio audio(catalog);
  ASSERT_TRUE(audio.device_open());
  std::vector<uint64_t> voices;
  // All start at clock 10.0, and "long" lasts 5 s, so a cue without a channel has to end at 15.0;
  // the checks sit 0.1 s either side.
  for (int i = 0; i < MixerAudio::kChannels + 3; ++i) voices.push_back(audio.Play(Name("long"), false, 1, 10.0));
  // The extra ones are timed by the catalog's length, like silence.
  EXPECT_TRUE(audio.IsPlaying(voices.back(), 14.9));
  EXPECT_FALSE(audio.IsPlaying(voices.back(), 15.1));
}

TEST_F(MixerAudioTest, MissingFilePlaysAsTimedSilence) {
  MixerAudio audio(catalog);
  // Started at 2.0 with a length of 0.8, it ends at 2.8.
  const uint64_t v = audio.Play(Name("ghost"), false, 1, 2.0);
  EXPECT_NE(v, 0u);
  EXPECT_TRUE(audio.IsPlaying(v, 2.7));
  EXPECT_FALSE(audio.IsPlaying(v, 2.9));
  int reports = 0;
  for (const std::string& line : engine::Log::Drain()) reports += line.find("ghost") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(MixerAudioTest, NoDeviceFallsBackToTimedSilenceWithOneLine) {
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  // Copied into a string, since the pointer from SDL_getenv may not survive the SDL_setenv below.
  const std::string saved = before ? before : "";
  SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  // Empties the log, so the single line expected below can only come from the constructor.
  engine::Log::Drain();
  {
    MixerAudio audio(catalog);
    EXPECT_FALSE(audio.device_open());
    const std::vector<std::string> lines = engine::Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos);
    const uint64_t v = audio.Play(Name("long"), false, 1, 0);
    const uint64_t loop = audio.Play(Name("short"), true, 1, 0);
    EXPECT_TRUE(audio.IsPlaying(v, 4.9));
    EXPECT_FALSE(audio.IsPlaying(v, 5.1));
    // Timed silence has no end for a loop: 100 is far past the 0.05 s of "short".
    EXPECT_TRUE(audio.IsPlaying(loop, 100));
  }
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace sdl::testing
