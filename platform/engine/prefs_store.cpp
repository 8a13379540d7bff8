#include "platform/engine/prefs_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/engine/log.h"

// File layout, one record a line, pure ASCII:
//   icecream-prefs 1
//   <escaped key>=<decimal value>
//   end <entry count> <CRC-32 of every byte above, 8 hex digits>
// Keys keep printable ASCII as is; '\' becomes "\\" and every other byte (including '=' and
// newlines) becomes "\xHH", so each entry line has exactly one raw '='.

namespace engine {
namespace {

constexpr std::string_view kHeader = "icecream-prefs 1";
constexpr std::string_view kTrailerTag = "end ";
// Prefs are a few hundred bytes; anything this big is not ours and would only waste memory.
constexpr size_t kMaxFileBytes = 16 << 20;

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

uint32_t Crc32(std::string_view bytes) {
  static constexpr std::array<uint32_t, 256> kTable = MakeCrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = kTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

void EscapeKey(std::string_view key, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (unsigned char c : key) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x20 && c <= 0x7E && c != '=') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;  // upper case is never written, so it is damage too
}

std::optional<std::string> UnescapeKey(std::string_view text) {
  std::string key;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c > 0x7E || c == '=') return std::nullopt;
    if (c != '\\') {
      key += static_cast<char>(c);
    } else if (i + 1 < text.size() && text[i + 1] == '\\') {
      key += '\\';
      i += 1;
    } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
               HexDigit(text[i + 3]) >= 0) {
      key += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
      i += 3;
    } else {
      return std::nullopt;
    }
  }
  return key;
}

template <typename T>
bool ParseWhole(std::string_view text, T& out, int base = 10) {
  if (text.empty() || text[0] == '+') return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out, base);
  return ec == std::errc() && ptr == end;
}

struct Damage {
  size_t line = 0;  // 1-based; 0 when the whole file is at fault
  std::string what;
};

// Parses the whole file into `values`, or says where it is damaged.
std::optional<Damage> Parse(std::string_view data, std::map<std::string, int, std::less<>>& values) {
  if (data.empty()) return Damage{1, "file is empty"};
  if (!data.starts_with(kHeader) || data.substr(kHeader.size(), 1) != "\n") {
    return Damage{1, "header is not \"" + std::string(kHeader) + "\""};
  }
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < data.size()) {
    const size_t nl = data.find('\n', start);
    if (nl == std::string_view::npos) {
      return Damage{lines.size() + 1, "last line has no line end; the file is cut short"};
    }
    lines.push_back(data.substr(start, nl - start));
    start = nl + 1;
  }
  if (lines.size() < 2) return Damage{2, "trailer is missing; the file is cut short"};

  const size_t trailer_line = lines.size();
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const size_t eq = line.find('=');
    std::optional<std::string> key;
    int value = 0;
    if (eq == std::string_view::npos || !(key = UnescapeKey(line.substr(0, eq))) ||
        !ParseWhole(line.substr(eq + 1), value)) {
      return Damage{i + 1, "entry is not \"key=number\""};
    }
    if (!values.emplace(std::move(*key), value).second) return Damage{i + 1, "key appears twice"};
  }

  std::string_view trailer = lines.back();
  const size_t space = trailer.rfind(' ');
  size_t count = 0;
  uint32_t crc = 0;
  if (!trailer.starts_with(kTrailerTag) || space < kTrailerTag.size() ||
      !ParseWhole(trailer.substr(kTrailerTag.size(), space - kTrailerTag.size()), count) ||
      trailer.size() - space - 1 != 8 || !ParseWhole(trailer.substr(space + 1), crc, 16)) {
    return Damage{trailer_line, "trailer is not \"end <count> <checksum>\"; the file may be cut short"};
  }
  if (count != values.size()) return Damage{trailer_line, "entry count does not match the trailer"};
  const size_t body_bytes = static_cast<size_t>(trailer.data() - data.data());
  if (crc != Crc32(data.substr(0, body_bytes))) return Damage{trailer_line, "checksum does not match"};
  return std::nullopt;
}

constexpr int kNotRegular = -1;  // `err` of ReadFile for a folder, a FIFO, a device

// Reads the whole file; nullopt with errno-style `err` on failure (ENOENT when it does not exist).
std::optional<std::string> ReadFile(const std::filesystem::path& file, int& err) {
  // Without blocking: opening a FIFO to read would wait for a writer that never comes.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    err = errno;
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    err = kNotRegular;
    ::close(fd);
    return std::nullopt;
  }
  std::string data;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
    if (data.size() > kMaxFileBytes) {
      err = EFBIG;
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return data;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // no progress and no reason given
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Moves a damaged file out of the way, keeping it for a developer to look at.
std::string SetAside(const std::filesystem::path& file) {
  const std::string base = file.string() + ".damaged-" + std::to_string(std::time(nullptr));
  std::string aside = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec) && n < 100; ++n) aside = base + "-" + std::to_string(n);
  if (::rename(file.c_str(), aside.c_str()) != 0) {
    return "could not set it aside (" + ErrnoText(errno) + "); it will be overwritten";
  }
  return "set aside as " + aside;
}

}  // namespace

PrefsStore::Lock& PrefsStore::Lock::operator=(Lock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

PrefsStore::Lock::~Lock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

PrefsStore PrefsStore::Open(std::filesystem::path file, std::chrono::milliseconds lock_wait) {
  PrefsStore store(std::move(file));
  std::error_code ec;
  if (store.file_.has_parent_path()) std::filesystem::create_directories(store.file_.parent_path(), ec);
  if (ec) Log::Error("prefs: could not create folder " + store.file_.parent_path().string() + ": " + ec.message());
  store.TakeLock(lock_wait);
  store.Load();
  return store;
}

void PrefsStore::TakeLock(std::chrono::milliseconds wait) {
  const std::string lock_file = file_.string() + ".lock";
  const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    Log::Error("prefs: could not open " + lock_file + ": " + ErrnoText(errno) + "; this copy of the game saves nothing");
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      Log::Error("prefs: " + file_.string() + " is in use by another copy of the game; this copy reads it but saves nothing");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  lock_ = Lock(fd);
  // Temporaries a killed copy left behind: nobody else writes while we hold the lock.
  const std::string stem = file_.filename().string() + ".tmp";
  std::error_code ec;
  const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().filename().string().starts_with(stem) && entry.is_regular_file(ec))
      std::filesystem::remove(entry.path(), ec);
}

PrefsStore PrefsStore::InMemory() { return PrefsStore(std::filesystem::path()); }

int PrefsStore::GetInt(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::map<std::string, int> PrefsStore::All() const { return {values_.begin(), values_.end()}; }

bool PrefsStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value && !unsaved_) return true;
  std::optional<int> before;
  if (it != values_.end()) {
    before = it->second;
    it->second = value;
  } else {
    it = values_.emplace(std::string(key), value).first;
  }
  if (file_.empty()) return true;
  if (!saving()) return false;  // said once, when the store was opened
  const SaveResult result = Save();
  if (result == SaveResult::kTooBig) {
    // Kept, the next start would find a file it refuses to read and set every value aside.
    if (before) it->second = *before;
    else values_.erase(it);
    Log::Error("prefs: not saved: the key " + std::string(key.substr(0, 40)) + (key.size() > 40 ? "..." : "") +
               " would make " + file_.string() + " bigger than the " + std::to_string(kMaxFileBytes >> 20) +
               " MB it may be read back at");
    return false;
  }
  unsaved_ = result != SaveResult::kSaved;
  return !unsaved_;
}

void PrefsStore::Load() {
  if (file_.empty()) return;
  int err = 0;
  std::optional<std::string> data = ReadFile(file_, err);
  if (!data && err == ENOENT) return;  // first run
  std::optional<Damage> damage;
  if (!data) {
    damage = Damage{0, err == kNotRegular ? "is not a regular file" : "could not be read: " + ErrnoText(err)};
  } else {
    damage = Parse(*data, values_);
  }
  if (!damage) return;
  values_.clear();
  const std::string place = damage->line > 0 ? " at line " + std::to_string(damage->line) : "";
  // The copy that owns the file decides what becomes of it.
  const std::string fate = saving() ? SetAside(file_) : "left as it is for the copy that owns it";
  Log::Error("prefs: " + file_.string() + " is damaged" + place + ": " + damage->what + "; " + fate +
             "; starting with empty prefs");
}

PrefsStore::SaveResult PrefsStore::Save() {
  std::string data(kHeader);
  data += '\n';
  for (const auto& [key, value] : values_) {
    EscapeKey(key, data);
    data += '=';
    data += std::to_string(value);
    data += '\n';
  }
  char trailer[64];
  std::snprintf(trailer, sizeof trailer, "end %zu %08x\n", values_.size(), static_cast<unsigned>(Crc32(data)));
  data += trailer;
  if (data.size() > kMaxFileBytes) return SaveResult::kTooBig;  // what Load would refuse

  // Write a temporary of its own beside the file, make it durable, then rename it over the
  // file: readers see either the old store or the new one, never half of one.
  std::string temp = file_.string() + ".tmp-XXXXXX";
  auto fail = [&](const char* step, int err) {
    ::unlink(temp.c_str());
    Log::Error("prefs: could not save " + file_.string() + ": " + step + ": " + ErrnoText(err));
    return SaveResult::kFailed;
  };
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return fail("open temporary file", errno);
  ::fchmod(fd, 0644);
  const char* step = !WriteAll(fd, data) ? "write" : ::fsync(fd) != 0 ? "fsync" : nullptr;
  const int err = errno;
  if (::close(fd) != 0 && step == nullptr) return fail("close", errno);
  if (step != nullptr) return fail(step, err);
  if (::rename(temp.c_str(), file_.c_str()) != 0) return fail("rename", errno);

  // The rename itself lives in the folder: sync it too, or a power cut could undo it.
  const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return fail("open folder", errno);
  // EINVAL: the filesystem cannot sync folders at all, so there is nothing more to do.
  const bool synced = ::fsync(dir) == 0 || errno == EINVAL;
  const int dir_err = errno;
  ::close(dir);
  return synced ? SaveResult::kSaved : fail("fsync folder", dir_err);
}

}  // namespace engine
