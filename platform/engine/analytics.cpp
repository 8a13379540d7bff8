/*
 * Records named events, either in memory or as one JSON object per line appended to a file. The
 * file sink escapes the name, then under its mutex makes sure the file is open, stamps the line
 * and writes it in a single call. Failures are logged and the event is dropped, not thrown back at
 * the caller. The flag ends_mid_line_ carries over from one call to the next whether the file
 * stops inside a line, so that the next event can start on a fresh one.
 */
#include "platform/engine/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/engine/log.h"

namespace engine {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not well formed.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  // False past the end of the text, so a sequence cut short counts as malformed and is not read
  // beyond the view.
  const auto cont = [&](size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  // Starts at C2 because C0 and C1 could only begin overlong forms. Those two, stray continuation
  // bytes and anything above F4 fall through to the final 0.
  if (b >= 0xC2 && b <= 0xDF) return cont(i + 1) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    if (!cont(i + 1) || !cont(i + 2)) return 0;
    const unsigned char b1 = byte(i + 1);
    if (b == 0xE0 && b1 < 0xA0) return 0;  // overlong
    if (b == 0xED && b1 > 0x9F) return 0;  // UTF-16 surrogate
    return 3;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
    const unsigned char b1 = byte(i + 1);
    if (b == 0xF0 && b1 < 0x90) return 0;  // overlong
    if (b == 0xF4 && b1 > 0x8F) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

// JSON string body for `text`; bytes that are not valid UTF-8 become U+FFFD so the line still parses.
std::string JsonEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 2);
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t len = Utf8SequenceLength(text, i);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      // Moves on by a single byte, so a valid character right after the damage is kept: E2 82 41
      // becomes two replacement characters and then "A".
      i += 1;
      continue;
    }
    if (len > 1) {
      out.append(text.substr(i, len));
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
    i += len;
  }
  return out;
}

// UTC wall time with milliseconds, e.g. 2026-12-22T19:30:07.123Z.
std::string UtcTimestamp() {
  const auto now = std::chrono::system_clock::now();
  // Seconds and milliseconds both come from this one clock reading, so they cannot fall on
  // different sides of a second's turn.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
  return buffer;
}

}  // namespace

void RecordingAnalyticsSink::LogEvent(std::string_view name) {
  std::lock_guard lock(mutex_);
  events_.emplace_back(name);
}

std::vector<std::string> RecordingAnalyticsSink::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<std::string> RecordingAnalyticsSink::Drain() {
  std::lock_guard lock(mutex_);
  // Takes the events and leaves the list empty under one lock, so an event logged at the same time
  // lands in this batch or the next, never in both or neither.
  return std::exchange(events_, {});
}

FileAnalyticsSink::FileAnalyticsSink(std::filesystem::path file) : file_(std::move(file)) {
  std::lock_guard lock(mutex_);
  EnsureOpen();
}

FileAnalyticsSink::~FileAnalyticsSink() {
  if (fd_ >= 0) ::close(fd_);
}

// Call with mutex_ held: it changes fd_ and ends_mid_line_. An open file returns at once, without
// looking at the disk again.
bool FileAnalyticsSink::EnsureOpen() {
  if (fd_ >= 0) return true;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // Opened for reading too, because the last byte is read back below. O_APPEND places each write
  // at the current end of the file.
  fd_ = ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  struct stat info {};
  if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd_);
    fd_ = -1;
    // A failed S_ISREG test sets no errno and close may alter it, so the value that selects the
    // message below is set by hand.
    errno = EINVAL;
  }
  if (fd_ < 0) {
    const std::string reason = errno == EINVAL ? "not a regular file" : std::error_code(errno, std::generic_category()).message();
    Log::Once("analytics-open:" + file_.string(), LogLevel::kError,
              "analytics: could not open " + file_.string() + ": " + reason + "; events are dropped");
    return false;
  }
  char last = '\n';
  // True for a non-empty file whose last byte is not a newline, such as one left with half a line
  // by an earlier run.
  ends_mid_line_ = info.st_size > 0 && ::pread(fd_, &last, 1, info.st_size - 1) == 1 && last != '\n';
  return true;
}

void FileAnalyticsSink::LogEvent(std::string_view name) {
  const std::string event = JsonEscape(name);
  std::lock_guard lock(mutex_);
  if (!EnsureOpen()) return;  // tries again each event, in case the folder comes back
  // Stamped under the lock so the file's lines stay in time order.
  const std::string line = std::string(ends_mid_line_ ? "\n" : "") + "{\"time\":\"" + UtcTimestamp() +
                           "\",\"event\":\"" + event + "\"}\n";
  struct stat before {};
  // Remembers the length to return to. If the file held 1000 bytes and 20 of a 60-byte line got
  // in, it is cut back to 1000; if that fails, the flag makes the next line begin with a newline.
  const bool sized = ::fstat(fd_, &before) == 0;
  ssize_t written;
  // A write that fails with EINTR has stored nothing, so repeating it cannot duplicate the line.
  do {
    written = ::write(fd_, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(line.size())) {
    ends_mid_line_ = false;
    return;
  }
  const int err = written < 0 ? errno : ENOSPC;  // a short write is a full disk (or file size limit)
  // Take back the part that got in, so that the next line does not continue it.
  if (written > 0 && (!sized || ::ftruncate(fd_, before.st_size) != 0)) ends_mid_line_ = true;
  Log::Once("analytics-write:" + file_.string(), LogLevel::kError,
            "analytics: could not write " + file_.string() + ": " +
                std::error_code(err, std::generic_category()).message() + "; events are dropped");
}

}  // namespace engine
