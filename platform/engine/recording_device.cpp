#include "platform/engine/recording_device.h"

#include <utility>

namespace engine {

void RecordingDevice::Vibrate() {
  requests_.push_back({"vibrate", ""});
  inner_->Vibrate();
}

void RecordingDevice::SetScreenSleep(bool allow_sleep) {
  requests_.push_back({"screen_sleep", allow_sleep ? "on" : "off"});
  inner_->SetScreenSleep(allow_sleep);
}

void RecordingDevice::Download(std::string url, DownloadKind kind, std::function<void(DownloadResult)> done) {
  requests_.push_back({"download", url});
  if (auto it = answers_.find(url); it != answers_.end()) {
    answered_.push_back({it->second, std::move(done)});
  } else if (scripted_) {
    answered_.push_back({DownloadResult{false, "offline (scripted play)", {}, {}}, std::move(done)});
  } else {
    inner_->Download(std::move(url), kind, std::move(done));
  }
}

void RecordingDevice::Poll() {
  // Like the network, an answer never comes inside the request that asked for it.
  std::deque<Answered> ready = std::exchange(answered_, {});
  for (Answered& a : ready)
    if (a.done) a.done(std::move(a.result));
  inner_->Poll();
}

void RecordingDevice::SetAnswer(std::string url, DownloadResult result) { answers_[std::move(url)] = std::move(result); }

void RecordingDevice::OpenWebUrl(std::string_view url) {
  requests_.push_back({"open_url", std::string(url)});
  if (scripted_) return;  // a script's tap never opens a real browser
  inner_->OpenUrl(url);  // the inner device checks again: harmless, and it never trusts us
}

std::vector<DeviceRequest> RecordingDevice::Drain() { return std::exchange(requests_, {}); }

}  // namespace engine
