// Walkthroughs: files of drive commands that play a scene, or a chain of modes, from its start
// to its end the way a child would, with checks of what the player should see along the way.
//
//   // comments and blank lines are skipped
//   {"cmd": "load", "scene": "MainMenu"}
//   {"expect": {"name": "MainMenu"}}              fields of the previous answer ("a.b" reaches inside)
//   {"expect_contains": {"events": "Start"}}      a list in the previous answer holds this value
//   {"say": "the menu is up"}                     progress for the person watching
//
// A command answered with ok false fails the walkthrough unless the next line expects it.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "app/drive_session.h"

namespace app {

struct WalkthroughResult {
  bool passed = false;
  int commands = 0;
  std::string failure;  // "file:line: what went wrong"
};

WalkthroughResult RunWalkthrough(DriveSession& session, const std::filesystem::path& file, std::ostream& progress);

}  // namespace app
