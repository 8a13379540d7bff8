#include "platform/engine/device.h"

#include <utility>

#include "platform/engine/log.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// A url made safe to put in a log line: short, with control bytes shown as '?'.
std::string Printable(std::string_view url) {
  constexpr size_t kMax = 120;
  std::string out(url.substr(0, kMax));
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  if (url.size() > kMax) out += "...";
  return out;
}

}  // namespace

bool Device::IsWebUrl(std::string_view url) {
  size_t scheme = 0;
  if (StartsWithNoCase(url, "https://")) {
    scheme = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    scheme = 7;
  } else {
    return false;
  }
  if (url.size() == scheme || url[scheme] == '/') return false;  // no host
  for (char c : url) {
    // Spaces and control bytes have no place in a url and could split a command line.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool Device::OpenUrl(std::string_view url) {
  if (!IsWebUrl(url)) {
    Log::Warning("device: refused to open \"" + Printable(url) + "\": only http:// and https:// addresses are opened");
    return false;
  }
  OpenWebUrl(url);
  return true;
}

HeadlessDevice::HeadlessDevice(std::string app_version) : app_version_(std::move(app_version)) {}

void HeadlessDevice::Vibrate() { requests_.push_back({"vibrate", ""}); }

void HeadlessDevice::SetScreenSleep(bool allow_sleep) {
  requests_.push_back({"screen_sleep", allow_sleep ? "on" : "off"});
}

std::string HeadlessDevice::AppVersion() const { return app_version_; }

void HeadlessDevice::OpenWebUrl(std::string_view url) { requests_.push_back({"open_url", std::string(url)}); }

void HeadlessDevice::Download(std::string url, DownloadKind, std::function<void(DownloadResult)> done) {
  DownloadResult result = canned_;
  if (!IsWebUrl(url)) result = DownloadResult{false, "not a web address", {}, {}};
  requests_.push_back({"download", std::move(url)});
  pending_.push_back({std::move(result), std::move(done)});
}

void HeadlessDevice::Poll() {
  // Downloads a callback starts wait for the next Poll, like a real network would make them.
  std::deque<PendingDownload> ready = std::exchange(pending_, {});
  for (PendingDownload& p : ready) {
    if (p.done) p.done(std::move(p.result));
  }
}

void HeadlessDevice::SetDownloadResult(DownloadResult result) { canned_ = std::move(result); }

std::vector<DeviceRequest> HeadlessDevice::Drain() { return std::exchange(requests_, {}); }

}  // namespace engine
