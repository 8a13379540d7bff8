#include "app/drive_runner.h"

#include <atomic>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "app/walkthrough.h"
#include "platform/engine/log.h"
#include "platform/sdl/run_window.h"
#include "platform/sdl/screenshot.h"

namespace app {

int RunDrive(DriveSession& session, std::istream& in, std::ostream& out) {
  std::string line;
  while (!session.quit() && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << session.HandleLine(line) << "\n" << std::flush;
  }
  return 0;
}

int RunDriveInWindow(GameRuntime& runtime, DriveSession& session, std::istream& in, std::ostream& out) {
  std::mutex mutex;
  std::deque<std::string> lines;
  std::atomic<bool> input_done = false;
  std::thread reader([&] {
    std::string line;
    while (std::getline(in, line)) {
      std::lock_guard lock(mutex);
      lines.push_back(std::move(line));
    }
    input_done = true;
  });
  sdl::WindowOptions options;
  // A screenshot shows the window itself: it is taken once the frame is drawn, and the lines
  // after it wait for the next frame, so it shows the game as it was at that line.
  std::vector<std::string> shots;
  session.SetScreenshotter([&shots](engine::World&, const std::string& file) {
    shots.push_back(file);
    return std::string();
  });
  options.drawn = [&shots](SDL_Renderer* renderer) {
    for (const std::string& file : shots) {
      std::string why;
      if (!sdl::SaveScreenshot(renderer, file, &why)) engine::Log::Error("screenshot: " + why);
    }
    shots.clear();
  };
  // Time moves only with the commands: a frame of the window runs whatever lines arrived.
  options.frame = [&](float) {
    std::deque<std::string> batch;
    {
      std::lock_guard lock(mutex);
      batch.swap(lines);
    }
    while (!batch.empty()) {
      const std::string line = std::move(batch.front());
      batch.pop_front();
      if (session.quit()) break;
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      out << session.HandleLine(line) << "\n" << std::flush;
      if (!shots.empty()) break;
    }
    std::lock_guard lock(mutex);
    lines.insert(lines.begin(), batch.begin(), batch.end());
  };
  options.keep_running = [&] {
    std::lock_guard lock(mutex);
    return !session.quit() && !(input_done && lines.empty());
  };
  const int status = sdl::RunWindow(runtime.world(), runtime.catalog(), options);
  // The reader may still wait on a line: it ends with the process.
  reader.detach();
  return status == sdl::kExitNoDisplay ? status : 0;
}

int RunAutoplay(DriveSession& session, const std::filesystem::path& list, std::ostream& report) {
  std::ifstream in(list);
  if (!in) {
    report << "autoplay: cannot read " << list.string() << "\n";
    return 1;
  }
  int passed = 0, failed = 0;
  std::string name;
  while (std::getline(in, name)) {
    if (name.empty() || name[0] == '#') continue;
    report << "> " << name << "\n" << std::flush;
    const WalkthroughResult r = RunWalkthrough(session, list.parent_path() / name, report);
    if (r.passed) {
      ++passed;
      report << "< " << name << ": finished (" << r.commands << " steps, scene " << session.Handle({{"cmd", "scene"}})["name"].get<std::string>() << ")\n";
    } else {
      ++failed;
      report << "< " << name << ": FAILED " << r.failure << "\n";
    }
    report << std::flush;
  }
  report << "autoplay: " << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace app
