// Store rules for a game made for small children, kept in one place.
#pragma once

#include "platform/ads/ad_types.h"

namespace game {

// No full-screen advertisement before the child's first tap on Play: the launch belongs to the
// game. The main menu's Play button calls NoteChildTappedPlay.
void NoteChildTappedPlay();
bool FullScreenAdsAllowed();
void ResetChildTappedPlay();  // a new run, for tests

// Every ad request is meant for a child and never chosen from what is known about the user.
ads::RequestConfiguration ChildSafeRequests();

}  // namespace game
