// Cost of one durable prefs save (temporary file, fsync, rename, folder fsync). The folder is
// made under $TMPDIR (or /tmp), so point TMPDIR at the disk you care about.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"

namespace {

namespace fs = std::filesystem;

// Arg: how many other keys the store holds, since every save rewrites them all.
void BM_PrefsSetIntDurable(benchmark::State& state) {
  engine::Log::SetEcho(false);
  std::string pattern = (fs::temp_directory_path() / "prefs_bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("could not make a temporary folder");
    return;
  }
  const fs::path dir = pattern;
  {
    engine::PrefsStore store = engine::PrefsStore::Open(dir / "prefs.txt");
    for (int64_t i = 0; i < state.range(0); ++i) store.SetInt("level " + std::to_string(i) + " stars", 3);
    int value = 0;
    for (auto _ : state) {
      value ^= 1;  // alternate so every call really writes
      if (!store.SetInt("music volume", value)) {
        state.SkipWithError("save failed");
        break;
      }
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  engine::Log::Drain();
}
BENCHMARK(BM_PrefsSetIntDurable)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
