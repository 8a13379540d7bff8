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
  inner_->Download(std::move(url), kind, std::move(done));
}

void RecordingDevice::OpenWebUrl(std::string_view url) {
  requests_.push_back({"open_url", std::string(url)});
  inner_->OpenUrl(url);  // the inner device checks again: harmless, and it never trusts us
}

std::vector<DeviceRequest> RecordingDevice::Drain() { return std::exchange(requests_, {}); }

}  // namespace engine
