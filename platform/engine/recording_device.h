// Passes every request on to another device and records it, so that a script watching a game
// in a window reads the same requests as one running without a window.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/device.h"

namespace engine {

class RecordingDevice final : public Device {
 public:
  explicit RecordingDevice(std::unique_ptr<Device> inner) : inner_(std::move(inner)) {}

  void Vibrate() override;
  void SetScreenSleep(bool allow_sleep) override;
  std::string AppVersion() const override { return inner_->AppVersion(); }
  void Download(std::string url, DownloadKind kind, std::function<void(DownloadResult)> done) override;
  void Poll() override { inner_->Poll(); }
  std::vector<DeviceRequest> Drain();  // every request since the last drain, in order

 protected:
  void OpenWebUrl(std::string_view url) override;

 private:
  std::unique_ptr<Device> inner_;
  std::vector<DeviceRequest> requests_;
};

}  // namespace engine
