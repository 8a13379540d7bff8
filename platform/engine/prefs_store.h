// Saved settings and progress: integers by key, kept in one small text file that is rewritten
// whole and atomically on each change, so a crash or power cut never loses a write that had
// returned and never leaves a file that fails to load. Used from the main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore {
 public:
  // Opens the store kept in `file`, creating its folder; a damaged file is set aside and logged.
  static PrefsStore Open(std::filesystem::path file);
  // A store with no file behind it; every SetInt succeeds (for tests and tools).
  static PrefsStore InMemory();

  int GetInt(std::string_view key) const;          // the value under key, 0 when absent
  bool HasKey(std::string_view key) const;         // whether key has a value
  // Sets key to value; true only once it is durably on disk. On failure logs an error and
  // returns false, but the new value is kept in memory and the next SetInt tries again.
  bool SetInt(std::string_view key, int value);
  std::map<std::string, int> All() const;          // every key and its value
  const std::filesystem::path& File() const { return file_; }  // the backing file; empty in memory

 private:
  explicit PrefsStore(std::filesystem::path file) : file_(std::move(file)) {}
  void Load();
  bool Save();

  std::filesystem::path file_;
  std::map<std::string, int, std::less<>> values_;
  bool unsaved_ = false;  // memory holds a change the disk does not
};

}  // namespace engine
