// The phone or computer as SDL sees it: a buzz through a rumble device when one is there
// (a phone's vibrator, a game pad), web pages in the system browser, the screen saver.
// Downloads go through libcurl, with the checks of web::Fetch.
#pragma once

#include <string>

#include <SDL2/SDL.h>

#include "platform/engine/device.h"
#include "platform/web/web_download.h"

namespace sdl {

class SdlDevice final : public engine::Device {
 public:
  explicit SdlDevice(std::string app_version = "1.0.0");
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  void Vibrate() override;                         // a short rumble; nothing without a rumble device
  void SetScreenSleep(bool allow_sleep) override;  // the screen saver, while the window is open
  std::string AppVersion() const override;
  void Download(std::string url, engine::DownloadKind kind,
                std::function<void(engine::DownloadResult)> done) override;
  void Poll() override;

 protected:
  void OpenWebUrl(std::string_view url) override;  // SDL_OpenURL, after Device::OpenUrl's check

 private:
  bool OpenRumble();

  engine::HeadlessDevice offline_;  // the version
  web::WebDownloader downloads_;
  bool started_ = false;
  SDL_Haptic* haptic_ = nullptr;
  SDL_GameController* pad_ = nullptr;
};

}  // namespace sdl
