#include "app/storm.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/walkthrough.h"
#include "platform/engine/json_depth.h"

namespace app {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

std::vector<std::filesystem::path> ListedWalkthroughs(const std::filesystem::path& list) {
  std::vector<std::filesystem::path> files;
  std::ifstream in(list);
  for (std::string name; std::getline(in, name);)
    if (!name.empty() && name[0] != '#') files.push_back(list.parent_path() / name);
  return files;
}

// The commands of a walkthrough without its checks; a screenshot or a quit would only stop the storm.
std::vector<Json> StepsOf(const std::filesystem::path& file) {
  std::vector<Json> steps;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!engine::JsonDepthProblem(line).empty()) continue;
    const Json step = Json::parse(line, nullptr, false, true);
    if (!step.is_object() || !step.contains("cmd")) continue;
    const Json& cmd = step["cmd"];
    if (cmd == "screenshot" || cmd == "quit") continue;
    steps.push_back(step);
  }
  return steps;
}

class FrameTimes {
 public:
  void Add(double seconds, int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) ms_.push_back(seconds * 1000 / static_cast<double>(frames));
  }
  std::string Report() {
    if (ms_.empty()) return "no frames";
    std::sort(ms_.begin(), ms_.end());
    auto at = [&](double q) { return ms_[std::min(ms_.size() - 1, static_cast<size_t>(q * static_cast<double>(ms_.size())))]; };
    char text[160];
    std::snprintf(text, sizeof text, "p50 %.3f ms, p90 %.3f ms, p99 %.3f ms, max %.3f ms over %zu frames", at(0.5),
                  at(0.9), at(0.99), ms_.back(), ms_.size());
    return text;
  }

 private:
  std::vector<double> ms_;
};

}  // namespace

int RunStorm(GameRuntime& runtime, DriveSession& session, const StormSettings& settings, std::ostream& report) {
  const std::vector<std::filesystem::path> files = ListedWalkthroughs(settings.walkthroughs);
  std::vector<Json> steps;
  for (const auto& file : files) {
    const std::vector<Json> more = StepsOf(file);
    steps.insert(steps.end(), more.begin(), more.end());
  }
  if (files.empty() || steps.empty()) {
    report << "storm: no walkthrough steps in " << settings.walkthroughs.string() << "\n";
    return 1;
  }

  std::mt19937 rng(settings.seed);
  std::uniform_real_distribution<float> unit(0, 1);
  engine::World& world = runtime.world();
  FrameTimes times;
  std::map<std::string, int64_t> scenes;  // scene -> frames spent in it
  int64_t touches = 0, step_count = 0, refused_steps = 0;
  size_t next_step = 0;

  // One frame with a pointer event queued before it, timed on its own.
  auto touch = [&](engine::PointerPhase phase, engine::Vec2 at) {
    world.input().Queue(phase, at);
    const auto start = Clock::now();
    runtime.Frame(GameRuntime::kFixedStep);
    times.Add(std::chrono::duration<double>(Clock::now() - start).count(), 1);
    ++scenes[world.scene_name()];
    ++touches;
  };
  while (touches < settings.touches) {
    // A step of the walkthroughs: they lead from scene to scene, so the storm sees every mode.
    const int64_t frame_before = static_cast<int64_t>(world.frame());
    const auto start = Clock::now();
    const Json answer = session.Handle(steps[next_step]);
    const int64_t frames = static_cast<int64_t>(world.frame()) - frame_before;
    times.Add(std::chrono::duration<double>(Clock::now() - start).count(), frames);
    scenes[world.scene_name()] += frames;
    ++step_count;
    if (!answer.value("ok", false)) ++refused_steps;  // the storm has moved things: expected now and then
    next_step = (next_step + 1) % steps.size();
    if (unit(rng) < 0.4f) continue;
    // A gesture: a press anywhere, a few moves from there, a release.
    const engine::Vec2 size = world.viewport();
    engine::Vec2 at{unit(rng) * size.x, unit(rng) * size.y};
    touch(engine::PointerPhase::kPress, at);
    for (int moves = static_cast<int>(unit(rng) * 6); moves > 0 && touches < settings.touches; --moves) {
      at.x = std::clamp(at.x + (unit(rng) - 0.5f) * size.x * 0.2f, 0.0f, size.x - 1);
      at.y = std::clamp(at.y + (unit(rng) - 0.5f) * size.y * 0.2f, 0.0f, size.y - 1);
      touch(engine::PointerPhase::kMove, at);
    }
    if (unit(rng) < 0.95f) touch(engine::PointerPhase::kRelease, at);  // now and then a finger is left down
  }
  touch(engine::PointerPhase::kRelease, {0, 0});

  report << "storm: seed " << settings.seed << ", " << touches << " touch events, " << step_count
         << " walkthrough steps (" << refused_steps << " refused after the storm moved things)\n";
  report << "storm: scenes reached:";
  for (const auto& [scene, frames] : scenes) report << " " << scene << " (" << frames << " frames)";
  report << "\nstorm: frame times " << times.Report() << "\n";

  // Play can still be finished: the walkthroughs again, each from its own start.
  for (const auto& file : files) {
    const WalkthroughResult r = RunWalkthrough(session, file, report);
    if (!r.passed) {
      report << "storm: FAILED to play " << file.filename().string() << " afterwards: " << r.failure << "\n";
      return 1;
    }
    report << "storm: " << file.filename().string() << " played to its end afterwards (" << r.commands
           << " steps)\n";
  }
  return 0;
}

}  // namespace app
