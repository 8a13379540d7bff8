// The programs around a drive session: a line protocol on standard input and output (with or
// without a window to watch), single walkthrough files, and autoplay of the whole game.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

#include "app/drive_session.h"
#include "app/options.h"

namespace app {

// Answers each line of `in` on `out`, until "quit" or the end of input. Returns the exit code.
int RunDrive(DriveSession& session, std::istream& in, std::ostream& out);

// The same, in a window that shows each answer's frame: standard input is read on its own
// thread and the commands run on the window's frames.
int RunDriveInWindow(GameRuntime& runtime, DriveSession& session, std::istream& in, std::ostream& out);

// Plays the walkthroughs listed in `list` (one file name per line, relative to the list's
// folder), reporting each as it starts and ends and a summary. Returns the exit code.
int RunAutoplay(DriveSession& session, const std::filesystem::path& list, std::ostream& report);

}  // namespace app
