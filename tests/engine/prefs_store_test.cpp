/*
 * Tests PrefsStore against real files in a fresh temporary directory for each test, and
 * DefaultDataDir against a controlled environment. Most store tests save through one PrefsStore,
 * let it go and open the same path again, so the values compared have come back from disk. An open
 * store holds its file against other openers, which is why a scope or an in-memory replacement
 * ends one store before the next that has to save. Log::Drain is a second witness: the number of
 * lines it returns tells a quiet load from reported trouble.
 */
#include "platform/engine/prefs_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/data_dir.h"
#include "platform/engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Taking a string_view with its length lets the damage cases write NUL bytes; truncation drops
// whatever the file held before.
void WriteRaw(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Reset();
    Log::SetEcho(false);
    std::string pattern = (fs::temp_directory_path() / "prefs_test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer,
    // and pattern holds the real path afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "prefs.txt";
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
    Log::Reset();
  }

  // Files in dir_ whose name starts with prefix.
  std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> out;
    // Looks at dir_ itself without descending. The iteration order is unspecified, so a caller
    // that compares several files has to sort.
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename().string().starts_with(prefix)) out.push_back(entry.path());
    }
    return out;
  }

  fs::path dir_;
  fs::path file_;
};

// Keys are arbitrary bytes, so the set aims at whatever a line-based text format could confuse:
// separators, line ends, escapes, NUL, invalid UTF-8 and text that mimics the file's own header
// and trailer.
TEST_F(PrefsStoreTest, AwkwardKeysAndExtremeValuesSurviveReopen) {
  const std::map<std::string, int> values = {
      {"volume", 7},
      {"", 1},
      {"with space ", -2},
      {"a=b", 3},
      {"=", 4},
      {"line\nbreak\r\n", 5},
      {"tab\there", 6},
      {"back\\slash", 8},
      {"\\x41", 9},  // looks like an escape, must stay four characters
      {"\xc3\xbcn\xc3\xaf" "c\xc3\xb8" "d\xc3\xa9 \xf0\x9f\x8d\xa6", 10},
      {std::string("nul\0inside", 10), 11},
      {"\xff\xfe not utf-8", 12},
      {"end 1 00000000", 13},  // looks like the trailer
      {"icecream-prefs 1", 14},  // looks like the header
      {"min", INT_MIN},
      {"max", INT_MAX},
      {"zero", 0},
  };
  {
    // The inner scope destroys this store, so the next one has to rebuild the map from the file
    // alone.
    PrefsStore store = PrefsStore::Open(file_);
    for (const auto& [key, value] : values) ASSERT_TRUE(store.SetInt(key, value)) << key;
  }
  PrefsStore reopened = PrefsStore::Open(file_);
  // Comparing whole maps catches extra and altered keys as well as lost ones.
  EXPECT_EQ(reopened.All(), values);
  EXPECT_EQ(reopened.File(), file_);
  EXPECT_TRUE(reopened.HasKey("zero"));
  EXPECT_FALSE(reopened.HasKey("absent"));
  // A missing key reads as 0, the same as a stored zero, so HasKey is what tells the two apart.
  EXPECT_EQ(reopened.GetInt("absent"), 0);
  EXPECT_EQ(reopened.GetInt(std::string("nul", 3)), 0) << "a key must not be cut at a NUL byte";
  EXPECT_TRUE(Log::Drain().empty());
}

TEST_F(PrefsStoreTest, CreatesMissingFoldersAndOverwritesValues) {
  const fs::path nested = dir_ / "a" / "b" / "prefs.txt";
  {
    PrefsStore store = PrefsStore::Open(nested);
    EXPECT_TRUE(store.All().empty());
    ASSERT_TRUE(store.SetInt("stars", 1));
    ASSERT_TRUE(store.SetInt("stars", 2));
  }
  // The exact map shows that the second save replaced the entry instead of adding a second line
  // for it.
  EXPECT_EQ(PrefsStore::Open(nested).All(), (std::map<std::string, int>{{"stars", 2}}));
  EXPECT_TRUE(Log::Drain().empty());
}

TEST_F(PrefsStoreTest, WritingTheSameValueAgainLeavesTheFileAlone) {
  PrefsStore store = PrefsStore::Open(file_);
  ASSERT_TRUE(store.SetInt("music", 1));
  struct stat before {};
  ASSERT_EQ(::stat(file_.c_str(), &before), 0);
  ASSERT_TRUE(store.SetInt("music", 1));
  struct stat after {};
  ASSERT_EQ(::stat(file_.c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino) << "every save renames a new file in, so a new inode means a write";

  // The counterpart to the check above: a changed value must write. The new file exists beside the
  // old one until the rename, so it cannot have the same inode number.
  ASSERT_TRUE(store.SetInt("music", 0));
  ASSERT_EQ(::stat(file_.c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino);
}

TEST_F(PrefsStoreTest, FailedWriteLogsKeepsTheValueAndIsRetried) {
  // Opened before the obstacle appears, so Open has nothing to set aside and the trouble first
  // shows at the save.
  PrefsStore store = PrefsStore::Open(file_);
  // A non-empty folder where the file should be: the final rename cannot replace it.
  fs::create_directories(file_ / "blocker");

  EXPECT_FALSE(store.SetInt("coins", 40));
  EXPECT_EQ(store.GetInt("coins"), 40) << "the game goes on with the new value";
  const std::vector<std::string> lines = Log::Drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file_.string()), std::string::npos) << lines[0];
  EXPECT_TRUE(FilesStartingWith("prefs.txt.tmp").empty()) << "a failed save leaves no temporary behind";

  fs::remove_all(file_);
  // Memory already holds 40, so a shortcut that compared with memory alone would skip this write
  // and report success for a value that is not on disk.
  EXPECT_TRUE(store.SetInt("coins", 40)) << "same value, but the disk never had it";
  store = PrefsStore::InMemory();  // lets go of the file, as quitting would
  EXPECT_EQ(PrefsStore::Open(file_).GetInt("coins"), 40);
}

// With no file behind it, SetInt still reports success, so a caller can use such a store like any
// other.
TEST_F(PrefsStoreTest, InMemoryStoreKeepsValuesWithoutAFile) {
  PrefsStore store = PrefsStore::InMemory();
  EXPECT_TRUE(store.SetInt("level", 3));
  EXPECT_EQ(store.GetInt("level"), 3);
  EXPECT_TRUE(store.File().empty());
  EXPECT_TRUE(fs::is_empty(dir_));
}

// A good file with three entries: header on line 1, entries on lines 2-4, trailer on line 5.
std::string GoodFile(const fs::path& scratch) {
  {
    PrefsStore store = PrefsStore::Open(scratch);
    store.SetInt("alpha", 1);
    store.SetInt("beta", 27);
    store.SetInt("gamma", 3);
  }
  return ReadAll(scratch);
}

// Swaps one line, counted from 1, and leaves the trailer's checksum as it was. A number past the
// last line changes nothing.
std::string ReplaceLine(std::string text, int line_number, const std::string& with) {
  std::istringstream in(text);
  std::string line, out;
  // getline strips the line end, so it is put back on each line, including a last line that had
  // none.
  for (int n = 1; std::getline(in, line); ++n) out += (n == line_number ? with : line) + "\n";
  return out;
}

struct DamageCase {
  const char* name;
  // Takes the intact file's text and returns the bytes to put on disk.
  std::function<std::string(const std::string& good)> damage;
  int line;  // where the log must say the damage is
};

TEST_F(PrefsStoreTest, DamagedFileIsSetAsideLoggedAndTheStoreStartsEmpty) {
  const DamageCase cases[] = {
      {"cut mid trailer", [](const std::string& g) { return g.substr(0, g.size() - 5); }, 5},
      {"cut mid entry", [](const std::string& g) { return g.substr(0, g.find("beta") + 6); }, 3},
      {"cut after an entry", [](const std::string& g) { return g.substr(0, g.rfind("end ")); }, 4},
      {"header only", [](const std::string&) { return std::string("icecream-prefs 1\n"); }, 2},
      {"empty", [](const std::string&) { return std::string(); }, 1},
      {"garbage", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }, 1},
      {"newer version", [](const std::string& g) { return ReplaceLine(g, 1, "icecream-prefs 2"); }, 1},
      {"entry without value", [](const std::string& g) { return ReplaceLine(g, 3, "beta="); }, 3},
      {"value too big", [](const std::string& g) { return ReplaceLine(g, 3, "beta=99999999999"); }, 3},
      {"raw byte in key", [](const std::string& g) { return ReplaceLine(g, 2, "al\tpha=1"); }, 2},
      {"bad escape", [](const std::string& g) { return ReplaceLine(g, 2, "al\\qpha=1"); }, 2},
      {"repeated key", [](const std::string& g) { return ReplaceLine(g, 4, "alpha=1"); }, 4},
      {"value changed", [](const std::string& g) { return ReplaceLine(g, 3, "beta=28"); }, 5},
      {"key changed", [](const std::string& g) { return ReplaceLine(g, 4, "gamme=3"); }, 5},
      {"entry dropped", [](std::string g) { return g.erase(g.find("beta"), std::string("beta=27\n").size()); }, 4},
      {"checksum changed",
       [](const std::string& g) {
         std::string d = g;
         // The last byte is the line end, so the one before it is the checksum's final digit.
         // Swapping it for another digit keeps the trailer's shape and makes its value wrong.
         char& c = d[d.size() - 2];
         c = (c == '0') ? '1' : '0';
         return d;
       },
       5},
      {"trailing bytes", [](const std::string& g) { return g + "x"; }, 6},
  };
  // The name does not begin with "prefs.txt", so this file stays out of the counts and the cleanup
  // below.
  const fs::path scratch = dir_ / "scratch.txt";
  const std::string good = GoodFile(scratch);
  // Control check: the undamaged text loads in full, so a rejection in the loop comes from the
  // damage done to it.
  ASSERT_EQ(PrefsStore::Open(scratch).All().size(), 3u);
  // Empties the log so that the first case counts its own lines and no earlier ones.
  Log::Drain();

  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the saved file and what the last case set aside; otherwise the count of damaged files
    // would grow with each round. The list is complete before the first removal, so the directory
    // is not changed while it is being walked.
    for (const fs::path& old : FilesStartingWith("prefs.txt")) fs::remove(old);
    const std::string damaged = c.damage(good);
    WriteRaw(file_, damaged);

    PrefsStore store = PrefsStore::Open(file_);
    EXPECT_TRUE(store.All().empty());
    const std::vector<std::string> lines = Log::Drain();
    // Fatal because lines[0] is read next; a failure here also ends the cases that remain.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file_.string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("line " + std::to_string(c.line) + ":"), std::string::npos) << lines[0];

    const std::vector<fs::path> aside = FilesStartingWith("prefs.txt.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), damaged) << "the damaged file is kept as it was";
    EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];

    // Setting the damaged file aside must leave its path free for a new save.
    ASSERT_TRUE(store.SetInt("fresh", 5));
    store = PrefsStore::InMemory();  // lets go of the file, as quitting would
    // An exact map, so an entry salvaged from the damaged file would fail here.
    EXPECT_EQ(PrefsStore::Open(file_).All(), (std::map<std::string, int>{{"fresh", 5}}));
    EXPECT_TRUE(Log::Drain().empty());
  }
}

TEST_F(PrefsStoreTest, SecondDamageInTheSameSecondDoesNotOverwriteTheFirst) {
  WriteRaw(file_, "first");
  // The unnamed store is destroyed at the end of the statement, which lets the second Open take
  // the file and move it too.
  PrefsStore::Open(file_);
  WriteRaw(file_, "second");
  PrefsStore::Open(file_);
  std::vector<std::string> kept;
  for (const fs::path& p : FilesStartingWith("prefs.txt.damaged-")) kept.push_back(ReadAll(p));
  // Directory order is unspecified, so the contents are sorted before they are compared.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PrefsStoreTest, UnreadableFileIsSetAsideToo) {
  fs::create_directories(file_);  // reading a folder fails
  PrefsStore store = PrefsStore::Open(file_);
  const std::vector<std::string> lines = Log::Drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file_.string()), std::string::npos) << lines[0];
  EXPECT_EQ(FilesStartingWith("prefs.txt.damaged-").size(), 1u);
  // The folder was there when Open ran and has been moved away, so saving works, unlike in the
  // failed-write test, where the folder arrives after Open and stays.
  EXPECT_TRUE(store.SetInt("fresh", 1));
}

TEST_F(PrefsStoreTest, ASecondCopyReadsTheStoreButSavesNothingWhileTheFirstHoldsIt) {
  PrefsStore first = PrefsStore::Open(file_);
  ASSERT_TRUE(first.SetInt("stars", 3));
  // The first store stays open in this same process and nothing could release it during the call,
  // so no waiting time is given.
  PrefsStore second = PrefsStore::Open(file_, std::chrono::milliseconds(0));
  const std::vector<std::string> lines = Log::Drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("is in use by another copy of the game"), std::string::npos) << lines[0];
  EXPECT_EQ(second.GetInt("stars"), 3);
  EXPECT_FALSE(second.SetInt("stars", 1)) << "a write the second copy cannot make is not acknowledged";
  EXPECT_EQ(second.GetInt("stars"), 1) << "its game goes on with the value";
  // A save by the holder rewrites the file, which gives a stray stars=1 its best chance to show up
  // in the next check.
  ASSERT_TRUE(first.SetInt("coins", 9));
  EXPECT_EQ(ReadAll(file_).find("stars=1"), std::string::npos) << "the first copy's file is untouched";

  first = PrefsStore::InMemory();  // the first copy quits
  // The second store is still alive here; since it does not hold the file, the third can take it
  // over.
  PrefsStore third = PrefsStore::Open(file_, std::chrono::milliseconds(0));
  EXPECT_TRUE(third.SetInt("coins", 10));
  // Three, not one: the value the second copy kept for its own game did not reach the disk.
  EXPECT_EQ(third.GetInt("stars"), 3);
}

TEST_F(PrefsStoreTest, EachWriteHasItsOwnTemporaryAndLeftoversAreCleared) {
  // What a killed copy may leave under the old fixed name: a folder there must not stop saving.
  fs::create_directories(dir_ / "prefs.txt.tmp" / "inside");
  // A leftover in the style of a per-write temporary name, which Open or a save is expected to
  // remove.
  WriteRaw(dir_ / "prefs.txt.tmp-abc123", "half a write");
  PrefsStore store = PrefsStore::Open(file_);
  EXPECT_TRUE(store.SetInt("coins", 5));
  // The first store is still open, so this one reads the saved value without being able to save
  // itself.
  EXPECT_EQ(PrefsStore::Open(file_, std::chrono::milliseconds(0)).GetInt("coins"), 5);
  EXPECT_FALSE(fs::exists(dir_ / "prefs.txt.tmp-abc123"));
}

TEST_F(PrefsStoreTest, AWriteTooBigToReadBackIsRefusedAndForgotten) {
  {
    PrefsStore store = PrefsStore::Open(file_);
    ASSERT_TRUE(store.SetInt("coins", 5));
    // The key alone is 17 * 2^20 = 17,825,792 bytes, above a limit of 16 * 2^20 = 16,777,216.
    EXPECT_FALSE(store.SetInt(std::string(17 << 20, 'k'), 1));
    // Unlike a value whose write failed, this one is dropped from memory too. If it stayed, each
    // later save would be too big as well.
    EXPECT_EQ(store.All().size(), 1u);
    const std::vector<std::string> lines = Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("bigger than the 16 MB"), std::string::npos) << lines[0].substr(0, 200);
    // The message must not quote the key, which would put 17 MB into the log.
    EXPECT_LT(lines[0].size(), 300u);
    EXPECT_TRUE(store.SetInt("coins", 6)) << "the store still saves";
  }
  PrefsStore again = PrefsStore::Open(file_);
  EXPECT_EQ(again.GetInt("coins"), 6);
  EXPECT_TRUE(Log::Drain().empty()) << "nothing was set aside as damaged";
}

// Opening a FIFO for reading normally blocks until a writer appears, so a store that opened it
// that way would hang this test instead of failing it.
TEST_F(PrefsStoreTest, AFifoInPlaceOfTheFileIsSetAsideWithoutWaitingForAWriter) {
  ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
  PrefsStore store = PrefsStore::Open(file_);
  const std::vector<std::string> lines = Log::Drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("is not a regular file"), std::string::npos) << lines[0];
  EXPECT_TRUE(store.SetInt("fresh", 1));
  EXPECT_TRUE(fs::is_regular_file(file_));
}

// Reads acknowledged key numbers from the pipe until it closes.
void ReadAcks(int fd, std::optional<int> up_to, std::vector<int>& acked) {
  // Same width as the child's counter, so one read takes one whole number.
  int32_t value = 0;
  // The limit counts everything already in acked, not just this call's reads; with none set,
  // reading goes on to the end of the pipe. A limit of 0 returns without reading.
  while ((!up_to || static_cast<int>(acked.size()) < *up_to) && ::read(fd, &value, sizeof value) == sizeof value) {
    acked.push_back(value);
  }
}

// A child saves key i = i over and over and is killed at a varied moment, many times over.
// Whatever the moment, the file must load cleanly and hold every write the child was told had
// landed.
TEST_F(PrefsStoreTest, KilledWriterNeverLosesAnAcknowledgedWriteNorDamagesTheFile) {
  // The fixed seed repeats the same waits in each run, though the exact moment of the kill still
  // depends on scheduling.
  std::mt19937 rng(20261222);
  // The first key the next child writes. Keys 0 up to this one are already in the file, since it
  // is kept across rounds.
  int next_key = 0;
  int acked_total = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      Log::SetEcho(false);
      PrefsStore store = PrefsStore::Open(file_);
      for (int32_t i = next_key; i < next_key + 100000; ++i) {
        // _exit skips destructors and the fixture's TearDown, which would delete the directory the
        // parent still needs. The codes 3, 4 and 5 tell a failed save, a failed pipe write and
        // running out of keys apart.
        if (!store.SetInt("key " + std::to_string(i), i)) ::_exit(3);
        // Sent after SetInt has returned true, so a number in the pipe stands for a save that was
        // reported done.
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(4);
      }
      ::_exit(5);
    }
    ::close(fds[1]);
    std::vector<int> acked;
    // Waits for 0 to 5 saves; with 0 the kill may come before the child has finished Open.
    ReadAcks(fds[0], static_cast<int>(rng() % 6), acked);
    ::usleep(rng() % 3000);  // lands anywhere inside a save, or inside Open
    ::kill(child, SIGKILL);
    // Collects numbers the child sent before it died. The parent has closed its own write end, so
    // the pipe ends once the child is gone.
    ReadAcks(fds[0], std::nullopt, acked);
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that exited by its own code had a save or pipe write fail, or ran out of keys, and
    // the round would prove nothing about kills.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child stopped by itself: " << status;

    PrefsStore store = PrefsStore::Open(file_);
    // The child logs into its own copy of memory after the fork, so these lines come from the
    // parent's Open alone.
    ASSERT_TRUE(Log::Drain().empty()) << "the file must load without damage";
    ASSERT_TRUE(FilesStartingWith("prefs.txt.damaged-").empty());
    for (int i : acked) ASSERT_EQ(store.GetInt("key " + std::to_string(i)), i) << "lost acknowledged key " << i;
    // At most the one unacknowledged save in flight may have landed besides.
    const int on_disk = static_cast<int>(store.All().size());
    // With next_key 12 and acknowledgements 12, 13 and 14 this is 15, so the file must hold 15
    // entries, or 16 if one more save landed. With no acknowledgements it stays 12.
    const int acked_end = acked.empty() ? next_key : acked.back() + 1;
    ASSERT_GE(on_disk, acked_end);
    ASSERT_LE(on_disk, acked_end + 1);
    for (const auto& [key, value] : store.All()) ASSERT_EQ(key, "key " + std::to_string(value));
    // Keys run from 0 without gaps, so the entry count is also the next unused key, counting a
    // save that landed unacknowledged.
    next_key = on_disk;
    acked_total += static_cast<int>(acked.size());
  }
  // The waits average 2.5 saves, about 100 over 40 rounds, so 40 is a loose floor.
  EXPECT_GT(acked_total, 40) << "the child should have got some saves done";
}

// Environment variables belong to the whole process, so this fixture records them and puts them
// back for the tests that follow.
class DefaultDataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* v = std::getenv(name);
      // Copies the text, because a later setenv may invalidate getenv's pointer, and keeps unset
      // apart from set but empty.
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value ? value->c_str() : nullptr);
  }
  // A null value removes the variable, which is not the same as setting it to an empty string.
  static void Set(const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// An empty or relative XDG_DATA_HOME is passed over in favour of HOME, and an empty HOME counts as
// none.
TEST_F(DefaultDataDirTest, PrefersXdgThenHomeThenLocalFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/x/data", "/home/kid", "/x/data/icecream-factory"},
      {nullptr, "/home/kid", "/home/kid/.local/share/icecream-factory"},
      {"", "/home/kid", "/home/kid/.local/share/icecream-factory"},
      {"relative/dir", "/home/kid", "/home/kid/.local/share/icecream-factory"},
      {nullptr, nullptr, "./data"},
      {nullptr, "", "./data"},
  };
  for (const Case& c : cases) {
    Set("XDG_DATA_HOME", c.xdg);
    Set("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)") << " / "
                                                      << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace engine
