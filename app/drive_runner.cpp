#include "app/drive_runner.h"

#include <fstream>

#include "app/walkthrough.h"

namespace app {

int RunDrive(DriveSession& session, std::istream& in, std::ostream& out) {
  std::string line;
  while (!session.quit() && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << session.HandleLine(line) << "\n" << std::flush;
  }
  return 0;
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
