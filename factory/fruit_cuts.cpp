/*
 * Holds the table of knife strokes and plays one stroke on a fruit. The popup walks the table to
 * register a handler for each event, and passes the matching row to PlayFruitCut when that event
 * comes, so a new row is hooked up without further code.
 */
#include "factory/fruit_cuts.h"

#include <string>

#include "frame/scene_tween_steps.h"
#include "factory/mixing_object_steps.h"
#include "frame/list_at.h"

namespace game {
namespace {

// For example, AnimateFruit5_Piece1 makes piece 3 turn, fly and play, then piece 2 only play, and
// sets off sparkle 0.
constexpr FruitCut kCuts[] = {
    {"AnimateFruit_Piece1", {0, -1}, false, -1, 0},  // the first stroke only loosens the piece
    {"AnimateFruit_Piece2", {1, 2}, true, -1, 1},
    {"AnimateFruit2_Piece1", {0, -1}, true, -1, 0},
    {"AnimateFruit2_Piece2", {1, -1}, true, -1, 1},
    {"AnimateFruit2_Piece3", {2, 3}, true, -1, 2},
    {"AnimateFruit3_Piece1", {0, -1}, true, -1, 0},
    {"AnimateFruit3_Piece2", {1, 2}, true, -1, 1},
    {"AnimateFruit4_Piece1", {0, -1}, true, -1, 0},
    {"AnimateFruit4_Piece2", {1, -1}, true, -1, 1},
    {"AnimateFruit4_Piece3", {2, 3}, true, -1, 2},
    {"AnimateFruit5_Piece1", {3, -1}, true, 2, 0},
    {"AnimateFruit5_Piece2", {2, -1}, true, 3, 1},
    {"AnimateFruit5_Piece3", {0, -1}, true, 1, -1},
    {"AnimateFruit6_Piece1", {2, -1}, true, 1, 0},
    {"AnimateFruit6_Piece2", {0, -1}, true, 1, 1},
};

}  // namespace

// The view points at a constant array that lasts for the whole program, so the popup's handlers
// may keep references to its rows.
std::span<const FruitCut> FruitCuts() { return kCuts; }

void PlayFruitCut(const FruitCuttingScript& fruit, const FruitCut& cut) {
  for (int piece : cut.full) {
    if (piece < 0) continue;
    engine::GameObject* p = EntryOf(fruit, fruit.FruitPieces, piece);
    RestartSceneTween(p, "Rotate_Piece");
    RestartSceneTween(p, "Move_Piece");
    if (cut.play_with_full) RestartSceneTween(p, "PlayAnim");
  }
  if (cut.play_only >= 0)
    RestartSceneTween(EntryOf(fruit, fruit.FruitPieces, cut.play_only), "PlayAnim");
  if (cut.particle >= 0)
    if (const auto* sparkle = ListAt(fruit, fruit.Particles, cut.particle))
      (*sparkle)->Play();
}

}  // namespace game
