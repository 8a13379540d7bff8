// Draws what the bundled ad network shows over the game, as objects on top of the screen layer
// so that the window, screenshots and scripted taps all meet it: a full-screen card marked as an
// advertisement with a close button, a rewarded clip with its progress, and marked banner strips.
// While any of them is up it takes the touches it covers; the game under it gets none.
// The objects exist only while something is on screen.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/simulated_network.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/world.h"

namespace app {

class AdOverlay {
 public:
  static constexpr int kOrder = 30000;  // above everything the game draws

  AdOverlay(engine::World& world, ads::SimulatedNetwork& network) : world_(world), network_(network) {}
  void Sync();  // once a frame, after the network's answers were applied

 private:
  void SyncFullScreen(const std::optional<ads::FullScreenOnScreen>& shown);
  void SyncBanners(const std::vector<ads::BannerOnScreen>& banners);
  engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec3 at);
  void Image(engine::GameObject& o, const char* sprite, engine::Vec2 size, int order_offset);
  void Label(engine::GameObject& o, const std::string& text, float size, int order_offset);
  void Swallow(engine::GameObject& o, engine::Vec2 size, int order_offset);  // takes the touches it covers

  engine::World& world_;
  ads::SimulatedNetwork& network_;
  engine::ObjectRef full_screen_, close_, progress_, countdown_;
  engine::ObjectRef banners_;
  std::vector<std::string> banner_keys_;  // what the banner objects were built for
};

}  // namespace app
