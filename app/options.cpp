/*
 * Turns the command line into an Options record or a one-line error, and holds the help text.
 * ParseOptions walks the arguments once, splits an inline value off at the equals sign, and lets
 * the branch for that name fetch its value through small helpers that share the loop index.
 * Numbers must use up their whole text to count. The first problem ends the walk, and rules
 * between options are checked only after it, so the order on the line does not matter to them.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// from_chars stops at the first character it cannot use, so the end check is what refuses "12x".
// Empty text, a leading space or plus sign, and a number too big for 64 bits fail too.
bool ParseInt(const std::string& text, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// stod throws on text without a number or out of range, which the catch turns into false. It also
// reads "inf" and "nan", hence the isfinite test, and for "1.5s" it uses 3 of 4 characters, so the
// sizes differ.
bool ParseSeconds(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

}  // namespace

std::string UsageText() {
  return R"(Usage: icecream [options]

A cooking and shopping game for young children: make ice cream and cakes, shop in the supermarket.

Options:
  --scene NAME        start in the scene NAME (or a scene file path) instead of the splash
  --data-dir DIR      keep saved choices, unlocks and analytics in DIR
  --headless          run without a window, at fixed 1/60 s steps, as fast as possible
  --frames N          stop after N frames
  --seconds S         stop after S seconds of game time
  --seed N            seed of the random source (for repeatable runs)
  --mute              no sound
  --screenshot FILE   write the last frame to FILE as PNG
  --drive             scripted play: JSON commands on standard input, answers on standard output
  --window            with --drive: also show the window
  --autoplay          play the whole game by itself and report each scene and mode
  --walkthrough FILE  play one walkthrough file and report whether it passed
  --storm N           a touch storm: N random touches mixed with the walkthroughs' steps, then
                      the walkthroughs once more to show the game can still be finished
  --help              show this text
)";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  auto fail = [&](std::string message) {
    parsed.error = "icecream: " + std::move(message) + " (see --help)";
    return parsed;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool has_inline_value = false;
    if (arg.rfind("--", 0) == 0) {
      // Only the first equals sign splits: "--scene=a=b" gives the name "--scene" and the value
      // "a=b".
      if (const size_t eq = arg.find('='); eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
        has_inline_value = true;
      }
    }
    // An inline value wins, even an empty one, so "--scene=" is refused by the caller's empty
    // check instead of swallowing the next argument. Otherwise the next argument is taken and i
    // moves past it, which keeps the loop from reading it as an option.
    auto take_value = [&](std::string& out) {
      if (has_inline_value) return out = value, true;
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    auto flag = [&](bool& out) {
      if (has_inline_value) return false;
      out = true;
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      if (!flag(o.headless)) return fail("--headless takes no value");
    } else if (arg == "--mute") {
      if (!flag(o.mute)) return fail("--mute takes no value");
    } else if (arg == "--drive") {
      if (!flag(o.drive)) return fail("--drive takes no value");
    } else if (arg == "--window") {
      if (!flag(o.window)) return fail("--window takes no value");
    } else if (arg == "--autoplay") {
      if (!flag(o.autoplay)) return fail("--autoplay takes no value");
    } else if (arg == "--scene") {
      if (!take_value(v) || v.empty()) return fail("--scene needs a scene name");
      o.scene = v;
    } else if (arg == "--data-dir") {
      if (!take_value(v) || v.empty()) return fail("--data-dir needs a folder");
      o.data_dir = v;
    } else if (arg == "--screenshot") {
      if (!take_value(v) || v.empty()) return fail("--screenshot needs a file name");
      o.screenshot = v;
    } else if (arg == "--walkthrough") {
      if (!take_value(v) || v.empty()) return fail("--walkthrough needs a file");
      o.walkthrough = v;
    } else if (arg == "--frames") {
      int64_t n = 0;
      if (!take_value(v) || !ParseInt(v, n) || n <= 0) return fail("--frames needs a whole number above 0, not '" + v + "'");
      o.frames = n;
    } else if (arg == "--seconds") {
      double s = 0;
      if (!take_value(v) || !ParseSeconds(v, s) || s <= 0 || s > 1e9)
        return fail("--seconds needs a number of seconds above 0, not '" + v + "'");
      o.seconds = s;
    } else if (arg == "--storm") {
      int64_t n = 0;
      if (!take_value(v) || !ParseInt(v, n) || n <= 0 || n > 1'000'000'000)
        return fail("--storm needs a number of touches from 1 to 1000000000, not '" + v + "'");
      o.storm = n;
    } else if (arg == "--seed") {
      // Read in 64 bits so that 4294967296 is seen as too large here; the cast below would turn it
      // into 0.
      int64_t n = 0;
      if (!take_value(v) || !ParseInt(v, n) || n < 0 || n > UINT32_MAX)
        return fail("--seed needs a whole number from 0 to 4294967295, not '" + v + "'");
      o.seed = static_cast<uint32_t>(n);
    } else {
      // args[i] still holds the argument as typed, with any inline value, since no branch has
      // moved i.
      return fail("unknown option '" + args[i] + "'");
    }
  }
  if (o.window && !o.drive) return fail("--window goes with --drive");
  if (o.drive && o.autoplay) return fail("--drive and --autoplay cannot be used together");
  if (o.storm && (o.drive || o.autoplay || !o.walkthrough.empty()))
    return fail("--storm plays by itself: not with --drive, --autoplay or --walkthrough");
  return parsed;
}

}  // namespace app
