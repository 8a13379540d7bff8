// Passes every request on to another device and records it, so that a script watching a game
// in a window reads the same requests as one running without a window. Scripted play keeps the
// outside world out: links are only recorded, and downloads get the answers the script set for
// their address (or fail as offline), never the network.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/device.h"

namespace engine {

class RecordingDevice final : public Device {
 public:
  explicit RecordingDevice(std::unique_ptr<Device> inner, bool scripted = false)
      : inner_(std::move(inner)), scripted_(scripted) {}

  void Vibrate() override;
  void SetScreenSleep(bool allow_sleep) override;
  std::string AppVersion() const override { return inner_->AppVersion(); }
  void Download(std::string url, DownloadKind kind, std::function<void(DownloadResult)> done) override;
  void Poll() override;
  std::vector<DeviceRequest> Drain();  // every request since the last drain, in order
  // Later downloads of exactly this address complete with result at the next Poll.
  void SetAnswer(std::string url, DownloadResult result);

 protected:
  void OpenWebUrl(std::string_view url) override;

 private:
  struct Answered {
    DownloadResult result;
    std::function<void(DownloadResult)> done;
  };
  std::unique_ptr<Device> inner_;
  const bool scripted_;
  std::vector<DeviceRequest> requests_;
  std::map<std::string, DownloadResult, std::less<>> answers_;
  std::deque<Answered> answered_;
};

}  // namespace engine
