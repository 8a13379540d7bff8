/*
 * Serves the engine's device calls with SDL and hands downloads to a downloader. The rumble device
 * is opened at the first Vibrate and then held until the destructor. Poll has to be called
 * regularly, since it drives the downloader and empties what offline_ records.
 */
#include "platform/sdl/sdl_device.h"

#include "platform/engine/log.h"

namespace sdl {

SdlDevice::SdlDevice(std::string app_version) : offline_(std::move(app_version)) {
  started_ = SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) == 0;
}

// Handles close before their subsystems quit. SDL counts subsystem starts, so a failed start must
// not be matched by a quit.
SdlDevice::~SdlDevice() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (pad_) SDL_GameControllerClose(pad_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
}

bool SdlDevice::OpenRumble() {
  // A search that finds nothing is not remembered, so a pad plugged in later is found by the next
  // Vibrate.
  if (haptic_ || pad_) return true;
  if (!started_) return false;
  // On a phone the first haptic device is its vibrator.
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      haptic_ = h;
    } else if (h) {
      SDL_HapticClose(h);
    }
  }
  // Pads are tried when no haptic device opened, so at most one of haptic_ and pad_ is set.
  for (int i = 0; i < SDL_NumJoysticks() && !haptic_ && !pad_; ++i) {
    if (SDL_IsGameController(i)) pad_ = SDL_GameControllerOpen(i);
  }
  return haptic_ || pad_;
}

void SdlDevice::Vibrate() {
  if (!OpenRumble()) return;
  constexpr Uint32 kMilliseconds = 120;
  if (haptic_) {
    SDL_HapticRumblePlay(haptic_, 0.6f, kMilliseconds);
  } else if (pad_) {
    SDL_GameControllerRumble(pad_, 0x6000, 0x9000, kMilliseconds);
  }
}

void SdlDevice::SetScreenSleep(bool allow_sleep) {
  if (allow_sleep) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

std::string SdlDevice::AppVersion() const { return offline_.AppVersion(); }

void SdlDevice::Download(std::string url, engine::DownloadKind kind, std::function<void(engine::DownloadResult)> done) {
  downloads_.Download(std::move(url), kind, std::move(done));
}

void SdlDevice::Poll() {
  downloads_.Poll();
  offline_.Drain();  // nobody reads the record here; keep it from growing
}

void SdlDevice::OpenWebUrl(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) != 0)
    engine::Log::Warning(std::string("device: the browser did not open: ") + SDL_GetError());
}

}  // namespace sdl
