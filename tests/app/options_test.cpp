// The command line: good forms accepted, wrong ones refused with one clear line.
#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

// Feeds ParseOptions argument lists and checks the ParsedOptions that comes back: an accepted line
// leaves error empty and fills options, while a refused one is judged by its error text alone.
TEST(Options, AcceptsBothSpellingsOfValuedOptions) {
  const ParsedOptions p = ParseOptions({"--scene", "Demo", "--frames=120", "--seconds", "2.5", "--seed=7",
                                        "--headless", "--mute", "--data-dir", "/tmp/x", "--screenshot=a.png"});
  // Stops the test on a refused line, before the optional values below are dereferenced.
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.scene, "Demo");
  EXPECT_EQ(*p.options.frames, 120);
  EXPECT_DOUBLE_EQ(*p.options.seconds, 2.5);
  EXPECT_EQ(*p.options.seed, 7u);
  EXPECT_TRUE(p.options.headless);
  EXPECT_TRUE(p.options.mute);
  EXPECT_EQ(p.options.data_dir, "/tmp/x");
  EXPECT_EQ(p.options.screenshot, "a.png");
}

TEST(Options, RefusesWrongCommandLinesWithOneLineNamingTheProblem) {
  const struct {
    std::vector<std::string> args;
    // A fragment, not the full text: "--frames 0" and "--frames=12x" are matched on the part their
    // message shares with the one for "ten".
    const char* message;
  } cases[] = {
      {{"--sceen", "Demo"}, "unknown option '--sceen'"},
      {{"--scene"}, "--scene needs a scene name"},
      {{"--frames", "ten"}, "--frames needs a whole number above 0, not 'ten'"},
      {{"--frames", "0"}, "--frames needs a whole number above 0"},
      {{"--frames=12x"}, "--frames needs a whole number above 0"},
      {{"--seconds", "-1"}, "--seconds needs a number of seconds above 0"},
      {{"--seconds", "nan"}, "--seconds needs a number of seconds above 0"},
      {{"--seed", "99999999999"}, "--seed needs a whole number from 0 to 4294967295"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--window"}, "--window goes with --drive"},
      {{"Demo"}, "unknown option 'Demo'"},
  };
  for (const auto& c : cases) {
    const ParsedOptions p = ParseOptions(c.args);
    EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
    EXPECT_EQ(p.error.find('\n'), std::string::npos) << "one line";
    // rfind from position 0 can match at the very start or nowhere, so this tests the prefix.
    EXPECT_EQ(p.error.rfind("icecream: ", 0), 0u);
  }
}

}  // namespace
}  // namespace app
