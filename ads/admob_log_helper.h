// The ad manager's console lines and analytics events. Safe from any thread: the ad network's
// callbacks report through here directly, before handing their state changes to the main thread.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "ads/admob_events.h"

namespace engine {
class AnalyticsSink;
}

namespace game {

struct Logging {
  static inline std::atomic<bool> Logs{false};  // true: no console lines
  static void Log(std::string_view message);    // to the engine log unless Logs is set
};

// Where the manager's analytics go. The manager lets go of it when it is destroyed; a callback
// of the ad network still under way then reports to nobody instead of to a freed sink.
class AdsReporter {
 public:
  explicit AdsReporter(engine::AnalyticsSink* sink) : sink_(sink) {}
  void Event(std::string_view name);
  void Detach();

 private:
  std::mutex mutex_;
  engine::AnalyticsSink* sink_;
};

class Admob_LogHelper {
 public:
  explicit Admob_LogHelper(std::shared_ptr<AdsReporter> reporter) : reporter_(std::move(reporter)) {}

  // "Nib >> " + text to the console, and an analytics event named text.
  void LogGAEvent(std::string_view text) const;
  // The same for a text that carries words from outside (an error, a response): they go to the
  // console line only, so that the event name stays one of the game's own.
  void LogGAEvent(std::string_view text, std::string_view from_outside) const;
  void LogSender(AdmobEvents event) const;  // the event's name; the unnamed reward values log nothing

 private:
  std::shared_ptr<AdsReporter> reporter_;
};

}  // namespace game
