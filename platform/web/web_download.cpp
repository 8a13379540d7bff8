/*
 * Downloads web addresses on a worker thread and delivers the results on the thread that calls
 * Poll. Download queues a job and wakes the worker; Run fetches one job at a time and moves it to
 * the finished queue, which Poll empties. mutex_ guards both queues and the stop flag, and is not
 * held during a fetch or a callback.
 */
#include "platform/web/web_download.h"

#include <curl/curl.h>

#include <mutex>

namespace web {
namespace {

struct Body {
  std::string* out;
  size_t cap;
  bool too_big = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const size_t n = size * count;
  // Tested before appending, so the text never grows past the cap: with 60000 bytes held and a cap
  // of 65536, a chunk of 10000 is refused whole.
  if (body->out->size() + n > body->cap) {
    body->too_big = true;
    return 0;  // stops the transfer
  }
  body->out->append(data, n);
  return n;
}

engine::DownloadResult Failed(std::string why) { return {false, std::move(why), {}, {}}; }

}  // namespace

engine::DownloadResult Fetch(const std::string& url, engine::DownloadKind kind, const DownloadLimits& limits) {
  if (!engine::Device::IsWebUrl(url)) return Failed("not an http or https address");
  static std::once_flag init;
  // curl's global setup must come before the first handle, and call_once keeps it single when
  // several threads call Fetch.
  std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (!curl) return Failed("the download could not start");
  const bool picture = kind == engine::DownloadKind::kPicture;
  std::string body_text;
  Body body{&body_text, picture ? limits.max_picture_bytes : limits.max_text_bytes};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirect targets have a setting of their own; the line above covers the first address.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeout_ms);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeout_ms);
  // Keeps curl from using signals for timeouts, which do not suit a program with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // This stops a transfer whose announced size is over the cap; Write catches the ones that
  // announce none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body.cap));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);

  // Tested before the general code, because a stop by Write comes back from curl as a plain write
  // error.
  if (body.too_big || code == CURLE_FILESIZE_EXCEEDED)
    return Failed("the answer is larger than " + std::to_string(body.cap) + " bytes");
  if (code != CURLE_OK) return Failed(curl_easy_strerror(code));
  if (status < 200 || status > 299) return Failed("the server answered " + std::to_string(status));
  engine::DownloadResult result{true, {}, {}, {}};
  if (!picture) {
    result.text = std::move(body_text);
    return result;
  }
  // What the bytes are is checked by whoever decodes them (engine::PictureProblem), so that a
  // broken picture can be shown as broken rather than lost like a failed connection.
  result.bytes.assign(body_text.begin(), body_text.end());
  return result;
}

// thread_ is declared last in the class, so the queues, the mutex and the flag exist before Run
// starts using them.
WebDownloader::WebDownloader(DownloadLimits limits) : limits_(limits), thread_([this] { Run(); }) {}

WebDownloader::~WebDownloader() {
  {
    // Set under the lock, so the worker cannot miss it between testing the condition and going to
    // sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void WebDownloader::Download(std::string url, engine::DownloadKind kind,
                             std::function<void(engine::DownloadResult)> done) {
  // An address that is not for the web never reaches the network: it fails at the next Poll.
  if (!engine::Device::IsWebUrl(url)) {
    std::lock_guard lock(mutex_);
    // Goes straight to the finished queue, so the callback still comes from Poll and not from
    // inside this call.
    finished_.push_back({std::move(url), kind, std::move(done), Failed("not an http or https address")});
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queued_.push_back({std::move(url), kind, std::move(done), {}});
  }
  wake_.notify_one();
}

void WebDownloader::Poll() {
  std::deque<Job> done;
  {
    std::lock_guard lock(mutex_);
    // Taken out in one swap so that callbacks run without the lock; one that calls Download would
    // otherwise deadlock on mutex_.
    done.swap(finished_);
  }
  for (Job& job : done)
    if (job.done) job.done(std::move(job.result));
}

void WebDownloader::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    // Tested before the queue is touched, which is how jobs still waiting are dropped at shutdown.
    if (stopping_) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    // Released for the fetch, so Download and Poll do not wait for the network; the job is a local
    // that no other thread sees.
    lock.unlock();
    job.result = Fetch(job.url, job.kind, limits_);
    lock.lock();
    finished_.push_back(std::move(job));
  }
}

}  // namespace web
