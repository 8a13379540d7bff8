/*
 * Keeps one process-wide flag, atomic so that threads may read and set it freely, and builds the
 * ad request settings.
 */
#include "ads/child_safety.h"

#include <atomic>

namespace game {
namespace {

std::atomic<bool> play_tapped{false};

}  // namespace

void NoteChildTappedPlay() { play_tapped = true; }
bool FullScreenAdsAllowed() { return play_tapped; }
void ResetChildTappedPlay() { play_tapped = false; }

ads::RequestConfiguration ChildSafeRequests() { return {.child_directed = true, .non_personalized = true}; }

}  // namespace game
