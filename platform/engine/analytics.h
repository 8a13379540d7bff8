// Where gameplay events go: a name per event, nothing about the child playing. Every sink is
// safe to call from any thread.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void LogEvent(std::string_view name) = 0;  // records that the named event happened
};

// Drops every event (analytics turned off).
class NullAnalyticsSink final : public AnalyticsSink {
 public:
  void LogEvent(std::string_view) override {}  // does nothing
};

// Keeps event names in memory, in order (for tests and the debug overlay).
class RecordingAnalyticsSink final : public AnalyticsSink {
 public:
  void LogEvent(std::string_view name) override;  // appends name
  std::vector<std::string> Events() const;        // every name since the last drain, oldest first
  std::vector<std::string> Drain();               // returns Events() and forgets them

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
};

// Appends one JSON line per event to a file: {"time":"2026-12-22T19:30:07.123Z","event":"..."}.
// A line is written whole or not at all (a full disk takes back what part of it got in), so
// every line of the file parses. A file that can't be written is logged once and the events
// are dropped; the game goes on.
class FileAnalyticsSink final : public AnalyticsSink {
 public:
  explicit FileAnalyticsSink(std::filesystem::path file);  // opens file for appending, creating its folder
  ~FileAnalyticsSink() override;
  FileAnalyticsSink(const FileAnalyticsSink&) = delete;
  FileAnalyticsSink& operator=(const FileAnalyticsSink&) = delete;

  void LogEvent(std::string_view name) override;  // appends one line with one write
  const std::filesystem::path& File() const { return file_; }  // the file written to

 private:
  bool EnsureOpen();  // caller holds mutex_

  const std::filesystem::path file_;
  std::mutex mutex_;
  int fd_ = -1;  // read too, to see how the file ends
  bool ends_mid_line_ = false;  // an earlier run was cut off inside a line: start on a new one
};

}  // namespace engine
