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
  if (body->out->size() + n > body->cap) {
    body->too_big = true;
    return 0;  // stops the transfer
  }
  body->out->append(data, n);
  return n;
}

engine::DownloadResult Failed(std::string why) { return {false, std::move(why), {}, {}}; }

uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// A JPEG's size sits in its first start-of-frame segment.
bool JpegSize(const std::vector<uint8_t>& b, uint32_t* w, uint32_t* h) {
  size_t at = 2;
  while (at + 9 < b.size()) {
    if (b[at] != 0xFF) return false;
    const uint8_t marker = b[at + 1];
    const uint32_t length = BigEndian(b, at + 2, 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      *h = BigEndian(b, at + 5, 2);
      *w = BigEndian(b, at + 7, 2);
      return true;
    }
    if (length < 2) return false;
    at += 2 + length;
  }
  return false;
}

}  // namespace

std::string CheckPicture(const std::vector<uint8_t>& b, int max_side) {
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  uint32_t w = 0, h = 0;
  if (b.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), b.begin()) && b[12] == 'I' && b[13] == 'H' &&
      b[14] == 'D' && b[15] == 'R') {
    w = BigEndian(b, 16, 4);
    h = BigEndian(b, 20, 4);
  } else if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
    if (!JpegSize(b, &w, &h)) return "a JPEG without a readable size";
  } else {
    return "not a PNG or JPEG picture";
  }
  if (w == 0 || h == 0) return "a picture of no size";
  const auto side = static_cast<uint32_t>(max_side);
  if (w > side || h > side)
    return "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
           std::to_string(max_side) + " a side";
  return "";
}

engine::DownloadResult Fetch(const std::string& url, engine::DownloadKind kind, const DownloadLimits& limits) {
  if (!engine::Device::IsWebUrl(url)) return Failed("not an http or https address");
  static std::once_flag init;
  std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (!curl) return Failed("the download could not start");
  const bool picture = kind == engine::DownloadKind::kPicture;
  std::string body_text;
  Body body{&body_text, picture ? limits.max_picture_bytes : limits.max_text_bytes};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeout_ms);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeout_ms);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body.cap));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);

  if (body.too_big || code == CURLE_FILESIZE_EXCEEDED)
    return Failed("the answer is larger than " + std::to_string(body.cap) + " bytes");
  if (code != CURLE_OK) return Failed(curl_easy_strerror(code));
  if (status < 200 || status > 299) return Failed("the server answered " + std::to_string(status));
  engine::DownloadResult result{true, {}, {}, {}};
  if (!picture) {
    result.text = std::move(body_text);
    return result;
  }
  result.bytes.assign(body_text.begin(), body_text.end());
  if (std::string why = CheckPicture(result.bytes, limits.max_picture_side); !why.empty()) return Failed(why);
  return result;
}

WebDownloader::WebDownloader(DownloadLimits limits) : limits_(limits), thread_([this] { Run(); }) {}

WebDownloader::~WebDownloader() {
  {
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
    done.swap(finished_);
  }
  for (Job& job : done)
    if (job.done) job.done(std::move(job.result));
}

void WebDownloader::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    lock.unlock();
    job.result = Fetch(job.url, job.kind, limits_);
    lock.lock();
    finished_.push_back(std::move(job));
  }
}

}  // namespace web
