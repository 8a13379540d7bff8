// Downloads from the web for the game (cross-promotion pictures and links), treated as
// untrusted input: http and https only, redirects too; only 2xx answers count; a time limit;
// a size cap for texts and for pictures (whose header the decoder checks, see
// platform/engine/picture_check.h). Fetches run on one thread of their own;
// their callbacks run on the main thread, from Poll.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/device.h"

namespace web {

struct DownloadLimits {
  long timeout_ms = 10000;                      // the whole fetch, connection included
  size_t max_text_bytes = 64 * 1024;            // a link or a status text
  size_t max_picture_bytes = 4 * 1024 * 1024;   // a tile's picture
};

// One fetch with every check, on the calling thread.
engine::DownloadResult Fetch(const std::string& url, engine::DownloadKind kind, const DownloadLimits& limits);

class WebDownloader {
 public:
  explicit WebDownloader(DownloadLimits limits = {});
  ~WebDownloader();  // waits for the fetch under way (bounded by the time limit); drops the rest
  WebDownloader(const WebDownloader&) = delete;
  WebDownloader& operator=(const WebDownloader&) = delete;

  void Download(std::string url, engine::DownloadKind kind, std::function<void(engine::DownloadResult)> done);
  void Poll();  // main thread: runs the callbacks of finished fetches, in order

 private:
  struct Job {
    std::string url;
    engine::DownloadKind kind;
    std::function<void(engine::DownloadResult)> done;
    engine::DownloadResult result;
  };
  void Run();

  const DownloadLimits limits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queued_, finished_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace web
