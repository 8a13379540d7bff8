/*
 * Turns the ad network's snapshot into scene objects and keeps them in step with it. Sync reads
 * one snapshot and hands its parts to SyncFullScreen and SyncBanners, which create objects when
 * something appears, destroy them when it goes, and otherwise leave them standing. The close
 * button goes the other way: it tells the network, and the card disappears at a later Sync, once
 * the snapshot no longer has it.
 */
#include "app/ad_overlay.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/screen_widgets.h"

namespace app {
namespace {

// Half of a 17.8 by 10 screen centred on the origin, so x runs from -8.9 to 8.9 and y from -5 to
// 5.
constexpr float kHalfWidth = 17.8f / 2, kHalfHeight = 10.0f / 2;

engine::Vec2 BannerSize(ads::BannerSize size) {
  return size == ads::BannerSize::kMediumRectangle ? engine::Vec2{4.8f, 4.0f} : engine::Vec2{7.6f, 1.2f};
}

// The centre of a banner of that size at that place on the screen.
engine::Vec3 BannerCentre(ads::ScreenPosition p, engine::Vec2 size) {
  // Insets by half the banner keep its outer edge on the screen edge: a 7.6 by 1.2 strip at the
  // top left is centred at (-5.1, 4.4).
  const float left = -kHalfWidth + size.x / 2, right = kHalfWidth - size.x / 2;
  const float top = kHalfHeight - size.y / 2, bottom = -kHalfHeight + size.y / 2;
  switch (p) {
    case ads::ScreenPosition::kTop: return {0, top, 0};
    case ads::ScreenPosition::kBottom: return {0, bottom, 0};
    case ads::ScreenPosition::kTopLeft: return {left, top, 0};
    case ads::ScreenPosition::kTopRight: return {right, top, 0};
    case ads::ScreenPosition::kBottomLeft: return {left, bottom, 0};
    case ads::ScreenPosition::kBottomRight: return {right, bottom, 0};
    case ads::ScreenPosition::kCenter: return {0, 0, 0};
  }
  return {0, bottom, 0};
}

// Holds the unit, place and size of a banner, so a change in one of them gives another key and
// makes SyncBanners rebuild.
std::string Key(const ads::BannerOnScreen& b) {
  return b.unit + "@" + std::string(ads::ScreenPositionName(b.position)) + "/" +
         std::string(ads::BannerSizeName(b.size));
}

}  // namespace

void AdOverlay::Sync() {
  const ads::ScreenSnapshot shown = network_.screen();
  SyncFullScreen(shown.full_screen);
  SyncBanners(shown.banners);
}

engine::GameObject& AdOverlay::Child(engine::GameObject& parent, const std::string& name, engine::Vec3 at) {
  engine::GameObject& o = world_.Create(name, &parent);
  o.SetLocalPosition(at);
  return o;
}

void AdOverlay::Image(engine::GameObject& o, const char* sprite, engine::Vec2 size, int order_offset) {
  auto& image = o.Add<engine::ScreenImage>();
  image.sprite = engine::Name(sprite);
  image.size = size;
  image.sorting_order = kOrder + order_offset;
}

void AdOverlay::Label(engine::GameObject& o, const std::string& text, float size, int order_offset) {
  auto& t = o.Add<engine::Text>();
  t.text = text;
  t.font_size = size;
  t.color = {0.37f, 0.21f, 0.69f, 1};
  t.sorting_order = kOrder + order_offset;
}

// A button with no listeners takes touches and does nothing with them; the close button gets its
// listener afterwards.
void AdOverlay::Swallow(engine::GameObject& o, engine::Vec2 size, int order_offset) {
  auto& button = o.Add<engine::ScreenButton>();
  button.size = size;
  button.sorting_order = kOrder + order_offset;
}

void AdOverlay::SyncFullScreen(const std::optional<ads::FullScreenOnScreen>& shown) {
  if (!shown) {
    if (engine::GameObject* o = full_screen_.get()) o->Destroy();
    full_screen_ = {};
    return;
  }
  // Built once per card; while the root stands, later calls go straight to the updates below.
  if (!full_screen_) {
    engine::GameObject& root = world_.Create("SimulatedAd");
    root.KeepAcrossLoads();
    Image(root, "ad_shade", {2 * kHalfWidth, 2 * kHalfHeight}, 0);
    Swallow(root, {2 * kHalfWidth, 2 * kHalfHeight}, 0);  // the game under the ad gets no touch
    Image(Child(root, "Card", {0, 0, 0}), "ad_card", {12, 7.6f}, 1);
    Image(Child(root, "Badge", {-5.0f, 3.1f, 0}), "ad_badge", {1.6f, 0.7f}, 3);
    const bool clip = shown->clip_seconds > 0;
    Label(Child(root, "Label", {0, 3.1f, 0}), clip ? "Advertisement: a short video" : "Advertisement", 0.55f, 3);
    Image(Child(root, "Picture", {0, 0.2f, 0}), clip ? "ad_clip" : "ad_picture", {8.4f, 4.2f}, 2);
    if (clip) {
      Image(Child(root, "ProgressBack", {0, -2.6f, 0}), "ad_progress_back", {8.4f, 0.4f}, 2);
      engine::GameObject& bar = Child(root, "Progress", {0, -2.6f, 0});
      Image(bar, "ad_progress", {8.4f, 0.4f}, 3);
      progress_ = &bar;
    }
    engine::GameObject& countdown = Child(root, "Countdown", {5.0f, 3.1f, 0});
    Label(countdown, "", 0.5f, 3);
    countdown_ = &countdown;
    engine::GameObject& close = Child(root, "Close", {5.3f, 3.1f, 0});
    Image(close, "ad_close", {1.3f, 1.3f}, 4);
    // The touch area is larger than the 1.3 picture, and its order of 5 puts it above the shade's
    // button at 0, which covers the whole screen.
    Swallow(close, {1.6f, 1.6f}, 5);
    close.Get<engine::ScreenButton>()->listeners.push_back([this] { network_.PressClose(); });
    close_ = &close;
    full_screen_ = &root;
  }
  // The bar is made for clips alone, so a still picture skips this.
  if (engine::GameObject* bar = progress_.get())
    bar->Get<engine::ScreenImage>()->SetFill(static_cast<float>(shown->progress()));
  const bool closable = shown->closable();
  if (engine::GameObject* close = close_.get()) close->SetActive(closable);
  if (engine::GameObject* countdown = countdown_.get()) {
    // The countdown and the close button sit in the same corner, so exactly one of them is active
    // at a time.
    countdown->SetActive(!closable);
    // Rounded up, so 1.8 seconds left reads 2 and the count does not show 0 early; below zero it
    // stays at 0.
    const int left = static_cast<int>(std::ceil(shown->close_after - shown->seconds_shown));
    countdown->Get<engine::Text>()->text = std::to_string(left > 0 ? left : 0);
  }
}

void AdOverlay::SyncBanners(const std::vector<ads::BannerOnScreen>& banners) {
  std::vector<std::string> keys;
  for (const ads::BannerOnScreen& b : banners) keys.push_back(Key(b));
  // Unchanged keys mean nothing to do, unless banners are due and their root object has gone, in
  // which case they are built again.
  if (keys == banner_keys_ && (banners.empty() || banners_)) return;
  banner_keys_ = keys;
  if (engine::GameObject* o = banners_.get()) o->Destroy();
  banners_ = {};
  if (banners.empty()) return;
  engine::GameObject& root = world_.Create("SimulatedBanners");
  root.KeepAcrossLoads();
  for (const ads::BannerOnScreen& b : banners) {
    const engine::Vec2 size = BannerSize(b.size);
    const bool medium = b.size == ads::BannerSize::kMediumRectangle;
    engine::GameObject& strip = Child(root, "Banner", BannerCentre(b.position, size));
    Image(strip, medium ? "ad_medium_banner" : "ad_banner", size, 0);
    Swallow(strip, size, 0);  // a tap on a banner opens nothing and reaches no game object
    // Placed from the strip's top left corner: on a 7.6 by 1.2 strip the badge is centred at
    // (-2.85, 0.15) from the middle.
    Image(Child(strip, "Badge", {-size.x / 2 + 0.95f, size.y / 2 - 0.45f, 0}), "ad_badge", {1.6f, 0.7f}, 1);
    Label(Child(strip, "Label", {medium ? 0.0f : 0.6f, medium ? 0.0f : -0.05f, 0}), "Advertisement", 0.5f, 1);
  }
  banners_ = &root;
}

}  // namespace app
