// Saved settings and progress: integers by key, kept in one small text file that is rewritten
// whole and atomically on each change, so a crash or power cut never loses a write that had
// returned and never leaves a file that fails to load. One copy of the game at a time owns the
// file (a lock beside it); a second copy reads it but saves nothing. Main thread only.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class PrefsStore {
 public:
  // How long a second copy of the game waits for the first to let go of the file.
  static constexpr std::chrono::milliseconds kLockWait{2000};

  // Opens the store kept in `file`, creating its folder; a damaged file (or anything but a
  // regular file) is set aside and logged. When another copy holds the file past `lock_wait`,
  // the store reads it, says so once in the log, and saves nothing.
  static PrefsStore Open(std::filesystem::path file, std::chrono::milliseconds lock_wait = kLockWait);
  // A store with no file behind it; every SetInt succeeds (for tests and tools).
  static PrefsStore InMemory();

  int GetInt(std::string_view key) const;          // the value under key, 0 when absent
  bool HasKey(std::string_view key) const;         // whether key has a value
  // Sets key to value; true only once it is durably on disk. On failure logs an error and
  // returns false, but the new value is kept in memory and the next SetInt tries again. A
  // write that would make the file too big to read back is refused and not kept at all.
  bool SetInt(std::string_view key, int value);
  bool saving() const { return !file_.empty() && lock_.held(); }  // false when another copy owns the file
  std::map<std::string, int> All() const;          // every key and its value
  const std::filesystem::path& File() const { return file_; }  // the backing file; empty in memory

 private:
  // An exclusive lock on a file beside the store, held while the store lives.
  class Lock {
   public:
    Lock() = default;
    explicit Lock(int fd) : fd_(fd) {}
    Lock(Lock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Lock& operator=(Lock&& other) noexcept;
    ~Lock();
    bool held() const { return fd_ >= 0; }

   private:
    int fd_ = -1;
  };
  enum class SaveResult { kSaved, kFailed, kTooBig };

  explicit PrefsStore(std::filesystem::path file) : file_(std::move(file)) {}
  void TakeLock(std::chrono::milliseconds wait);
  void Load();
  SaveResult Save();

  std::filesystem::path file_;
  Lock lock_;
  std::map<std::string, int, std::less<>> values_;
  bool unsaved_ = false;  // memory holds a change the disk does not
};

}  // namespace engine
