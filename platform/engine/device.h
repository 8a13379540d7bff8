// What the game asks of the phone or computer it runs on. The platform layer implements Device;
// HeadlessDevice stands in for tests and tools and records what was asked. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class DownloadKind { kText, kPicture };

struct DownloadResult {
  bool ok = false;
  std::string error;           // why it failed, when !ok
  std::string text;            // the body of a kText download
  std::vector<uint8_t> bytes;  // the body of a kPicture download
};

class Device {
 public:
  virtual ~Device() = default;

  virtual void Vibrate() = 0;                             // a short buzz
  virtual void SetScreenSleep(bool allow_sleep) = 0;      // whether the screen may dim and lock
  virtual std::string AppVersion() const = 0;             // the game's version, e.g. "1.0.0"
  // Opens url in the browser when it is an http:// or https:// address; anything else is logged
  // and refused, so an address read from a downloaded file can never start a program.
  bool OpenUrl(std::string_view url);
  // Fetches url; `done` runs later from Poll on the main thread, never from inside Download.
  virtual void Download(std::string url, DownloadKind kind, std::function<void(DownloadResult)> done) = 0;
  virtual void Poll() = 0;                                // runs finished downloads' callbacks; once a frame

  static bool IsWebUrl(std::string_view url);             // http:// or https://, a host, no spaces or control bytes

 protected:
  virtual void OpenWebUrl(std::string_view url) = 0;      // opens a url OpenUrl has already checked
};

struct DeviceRequest {
  std::string kind;    // "vibrate", "screen_sleep", "open_url" or "download"
  std::string detail;  // the url; "on"/"off" for screen_sleep (on = sleep allowed); empty for vibrate
  friend bool operator==(const DeviceRequest&, const DeviceRequest&) = default;
};

class HeadlessDevice final : public Device {
 public:
  explicit HeadlessDevice(std::string app_version = "1.0.0");  // AppVersion() will return app_version

  void Vibrate() override;                                // records {"vibrate", ""}
  void SetScreenSleep(bool allow_sleep) override;         // records {"screen_sleep", "on"/"off"}
  std::string AppVersion() const override;                // the version given at construction
  // Records {"download", url}; the next Poll completes it with the canned result (a non-web url fails).
  void Download(std::string url, DownloadKind kind, std::function<void(DownloadResult)> done) override;
  void Poll() override;                                   // completes the downloads requested before this call

  void SetDownloadResult(DownloadResult result);          // what later downloads complete with (default: "offline")
  std::vector<DeviceRequest> Drain();                     // every request since the last drain, in order

 protected:
  void OpenWebUrl(std::string_view url) override;         // records {"open_url", url}

 private:
  struct PendingDownload {
    DownloadResult result;
    std::function<void(DownloadResult)> done;
  };

  std::string app_version_;
  DownloadResult canned_{false, "offline", {}, {}};
  std::vector<DeviceRequest> requests_;
  std::deque<PendingDownload> pending_;
};

}  // namespace engine
