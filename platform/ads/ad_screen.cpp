/*
 * Keeps the full-screen ad and the banners now on screen, with one mutex guarding them and the
 * finish callback. Open installs an ad, Tick adds to its time, and Close removes it once it is
 * closable.
 */
#include "platform/ads/ad_screen.h"

#include <algorithm>
#include <utility>

namespace ads {

void AdScreen::Open(FullScreenOnScreen ad, Finish finish) {
  Finish previous;
  bool watched = false;
  {
    std::lock_guard lock(mutex_);
    // Read before the new ad overwrites the old one, since the replaced ad's callback must hear
    // about its own viewing.
    if (full_screen_) watched = full_screen_->watched();
    previous = std::exchange(finish_, std::move(finish));
    full_screen_ = std::move(ad);
  }
  if (previous) previous(watched);  // outside the lock: it reports to the game
}

void AdScreen::Tick(double seconds) {
  std::lock_guard lock(mutex_);
  if (full_screen_ && seconds > 0) full_screen_->seconds_shown += seconds;
}

// On false both outputs are left untouched. On true the caller receives the callback and has to
// run it; it is emptied here, so a later Open cannot run it again.
bool AdScreen::Close(Finish* finish, bool* watched) {
  std::lock_guard lock(mutex_);
  if (!full_screen_ || !full_screen_->closable()) return false;
  *watched = full_screen_->watched();
  *finish = std::exchange(finish_, nullptr);
  full_screen_.reset();
  return true;
}

void AdScreen::ShowBanner(BannerOnScreen banner) {
  std::lock_guard lock(mutex_);
  auto it = std::find_if(banners_.begin(), banners_.end(), [&](const BannerOnScreen& b) { return b.view == banner.view; });
  // A banner is known by its view, so showing the same view again replaces its entry in place.
  if (it != banners_.end()) *it = std::move(banner);
  else banners_.push_back(std::move(banner));
}

void AdScreen::HideBanner(const void* view) {
  std::lock_guard lock(mutex_);
  std::erase_if(banners_, [&](const BannerOnScreen& b) { return b.view == view; });
}

ScreenSnapshot AdScreen::Snapshot() const {
  std::lock_guard lock(mutex_);
  // Both copies are made under one lock, so they show the same moment.
  return {full_screen_, banners_};
}

}  // namespace ads
