// The shipped ice-cream supermarket, played through the drive protocol as a script would:
// the tests assert what a child sees and hears (what is shown, where it went, which cue played).
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/drive_session.h"
#include "platform/engine/log.h"

namespace game::testing {

using Json = nlohmann::json;

inline constexpr const char* kShelves = "Supermarket/Shelves";
inline constexpr float kModesX = 17.8f;  // where the modes after the shelves stand

// The supermarket's modes, in the scene's order.
enum ShopMode { kShelvesMode, kCleanupMode, kWeighingMode, kPackingMode, kWiresMode, kTillMode, kCashMode, kLoadingMode };

class ShopScene : public ::testing::Test {
 protected:
  explicit ShopScene(const char* scene = "09_IceCreamShopping");

  Json Send(const Json& c) { return session.Handle(c); }
  Json Do(const Json& c);  // expects ok
  Json Query(const std::string& path) { return Do({{"cmd", "query"}, {"object", path}}); }
  bool Live(const std::string& path) { return Query(path).value("live", false); }
  void Wait(double seconds) { Do({{"cmd", "wait"}, {"seconds", seconds}}); }
  void Drag(const std::string& path, Json to, bool release = true) {
    Do({{"cmd", "drag"}, {"object", path}, {"to", std::move(to)}, {"release", release}});
  }
  std::vector<std::string> Cues();  // "<bank>/<index>" played since the last call
  std::vector<std::string> Events();
  engine::GameObject& Object(const std::string& path);

  // The intro and the trolley picker, choosing trolley 1: the shelves' first panel is open.
  void ReachShelves();
  std::string Shelf(const std::string& product) const;  // the first item of a product's group
  // Jumps to mode `index` of the supermarket's list, with the camera where the later modes are.
  void ShowMode(int index);
  Json TrolleyAt() { return Query(std::string(kShelves) + "/Customer/Trolley").at("position"); }

  app::GameRuntime runtime;
  app::DriveSession session;
};

}  // namespace game::testing
