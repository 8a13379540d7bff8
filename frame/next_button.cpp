#include "frame/next_button.h"

#include "ads/show_ad.h"
#include "platform/engine/analytics.h"

namespace game {

void InterstitialRequestOnNext(engine::World& world) {
  RequestInterstitial();
  world.analytics().LogEvent("interstitial Ad is Called ");  // the trailing blank is part of the name
}

}  // namespace game
