// The device on a machine without rumble or network: buzzes do nothing, only web addresses
// are opened, downloads fail as offline on the next poll.
#include "platform/sdl/sdl_device.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"

namespace sdl {
namespace {

TEST(SdlDevice, RefusesNonWebAddresses) {
  engine::Log::SetEcho(false);
  SdlDevice device("2.1.0");
  device.Vibrate();  // no rumble device here: nothing happens, nothing breaks
  EXPECT_EQ(device.AppVersion(), "2.1.0");
  EXPECT_FALSE(device.OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(device.OpenUrl("javascript:alert(1)"));

  std::optional<engine::DownloadResult> result;
  // Real downloads are tested against a loopback server (tests/web); this one never leaves.
  device.Download("file:///etc/passwd", engine::DownloadKind::kText,
                  [&](engine::DownloadResult r) { result = std::move(r); });
  EXPECT_FALSE(result.has_value());  // never from inside Download
  device.Poll();
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->ok);
  EXPECT_EQ(result->error, "not an http or https address");
  engine::Log::Reset();
}

}  // namespace
}  // namespace sdl
