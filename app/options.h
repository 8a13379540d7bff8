// The game's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string scene;                   // start here instead of the splash (a name or a .json path)
  std::filesystem::path data_dir;      // prefs and analytics; the user's data folder when empty
  bool headless = false;               // no window: fixed steps as fast as the machine goes
  std::optional<int64_t> frames;       // stop after this many frames
  std::optional<double> seconds;       // stop after this much game time
  std::optional<uint32_t> seed;        // the random source's seed; from the clock when not given
  bool mute = false;
  std::filesystem::path screenshot;    // write the last frame here as PNG
  bool drive = false;                  // scripted play on standard input
  bool window = false;                 // with --drive: show the window too
  bool autoplay = false;               // play the whole game with the walkthroughs
  std::filesystem::path walkthrough;   // play one walkthrough file and report
  std::optional<int64_t> storm;        // this many random touches among the walkthroughs' steps
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line for the player when the command line is wrong
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);  // args without the program name
std::string UsageText();

}  // namespace app
