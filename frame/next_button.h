// What every Next button of a mode does first, in the factory and the supermarket alike.
#pragma once

#include "platform/engine/world.h"

namespace game {

// Asks the ad presenter, if there is one, for an interstitial and logs that it was asked.
void InterstitialRequestOnNext(engine::World& world);

}  // namespace game
