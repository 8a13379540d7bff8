/*
 * Runs the puzzle of joining four wires, from picking up a loose end to the Next button. WireDrag
 * offers each end the place of its partner and reports a delivery to WireConnection, which swaps
 * the two ends for the whole wire and checks whether all four are done. The joined flags live in
 * WireManager as static values, shared by the drag rules, the final check and the shared-value
 * table.
 */
#include "supermarket/wire_puzzle.h"

#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/list_at.h"
#include "frame/scene_tween_steps.h"
#include "platform/engine/analytics.h"
#include "platform/engine/shared_values.h"
#include "platform/engine/world.h"

namespace game {

using S = SoundController;

namespace {
// Wire w joins ends a and b.
constexpr int kEnds[4][2] = {{0, 5}, {1, 6}, {2, 7}, {3, 4}};
}  // namespace

// Returns a reference, so callers can read, reset or take the address of a flag. Any other number
// gets a spare that is set to false on each such call, so a stray write does not last.
bool& WireManager::Joined(int wire) {
  static bool spare = false;
  switch (wire) {
    case 1: return Item_1_Dragged;
    case 2: return Item_2_Dragged;
    case 3: return Item_3_Dragged;
    case 4: return Item_4_Dragged;
    default: return spare = false, spare;
  }
}

void WireConnection::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void WireConnection::OnStart() {
  // The flags are static and outlive the puzzle object, so without this reset a second visit would
  // start with wires already joined.
  for (int w = 1; w <= 4; ++w) WireManager::Joined(w) = false;
  RestartSceneTween(WirePopup.get(), "ScaleOn");
}

// Looping is switched on only for the time an end is held. With no sound at place 1 it does
// nothing.
void WireConnection::Stretching(bool on) {
  const auto* sound = ListAt(*this, Sounds, 1);
  if (!sound || !sound->get()) return;
  engine::AudioSource& s = **sound;
  if (on) {
    s.loop = true;
    s.Play();
  } else {
    s.Stop();
    s.loop = false;
  }
}

// Does not set the wire's flag itself: the flag must already be true here, or the check below will
// not count this wire.
void WireConnection::Joined(int wire) {
  if (wire < 1 || wire > 4) return;
  SetShown(EntryOf(*this, Items, kEnds[wire - 1][0]), false);
  SetShown(EntryOf(*this, Items, kEnds[wire - 1][1]), false);
  SetShown(EntryOf(*this, Wires, wire - 1), true);
  CheckALLWiresConnected();
  Stretching(false);
  PlayCue(&S::OtherzSounds, 24);
}

void WireConnection::CheckALLWiresConnected() {
  for (int w = 1; w <= 4; ++w)
    if (!WireManager::Joined(w)) return;
  PlayCues({{&S::VoiceSounds, 6}, {&S::ParticlesSounds, 2}});
  if (const auto* sparkle = ListAt(*this, Particles, 0)) (*sparkle)->Play();
  world().analytics().LogEvent(" Wire Mode End ");  // the blanks are part of the name
  SetShown(NextButton.get(), true);
}

void WireConnection::NextButton_WireConnection() {
  SetShown(NextButton.get(), false);
  InterstitialRequestOnNext(world());
  RestartSceneTween(WirePopup.get(), "ScaleOff");
}

// Without a puzzle there are no rules to give, and the result is false.
bool WireDrag::Rules(DragRules& rules) {
  WireConnection* puzzle = WireConnection::instance;
  if (!puzzle) return false;
  SupermarketDragRules(rules, puzzle->CurrentDragItem_Pivot.get(), 0, &puzzle->held_item());
  rules.pick_up = rules.drop = {};  // the puzzle plays its own stretching sound
  // Either end of a wire goes onto the place of the other; items k = 2w - 2 and 2w - 1.
  for (int w = 1; w <= 4; ++w) {
    // For wire 1, a is 0 and b is 5: name 0 goes to target 5 as item 0, and name 5 to target 0 as
    // item 1. Both share one flag, so either end joins the wire.
    const int a = kEnds[w - 1][0], b = kEnds[w - 1][1];
    const std::string* name_a = ListAt(*puzzle, puzzle->DragItems_Name, a);
    const std::string* name_b = ListAt(*puzzle, puzzle->DragItems_Name, b);
    rules.items.push_back({name_a ? *name_a : "", &WireManager::Joined(w),
                           EntryOf(*puzzle, puzzle->DragItem_TargetOjects, b)});
    rules.items.push_back({name_b ? *name_b : "", &WireManager::Joined(w),
                           EntryOf(*puzzle, puzzle->DragItem_TargetOjects, a)});
  }
  return true;
}

// Turns the item number back into a wire: 0 and 1 give 1, 6 and 7 give 4. This relies on the order
// in which Rules adds its items.
void WireDrag::Delivered(int k) {
  if (WireConnection* puzzle = WireConnection::instance) puzzle->Joined(k / 2 + 1);
}

void WireDrag::Pressed() {
  DeliveryDrag::Pressed();
  if (!holding()) return;
  SetShown(object().child(0), true);
  if (WireConnection* puzzle = WireConnection::instance) puzzle->Stretching(true);
}

void WireDrag::Released() {
  // Read before the base class handles the release, since afterwards the hold may be over and the
  // cleanup below would be skipped.
  const bool was_holding = holding();
  DeliveryDrag::Released();
  if (!was_holding) return;
  SetShown(object().child(0), false);
  if (WireConnection* puzzle = WireConnection::instance) puzzle->Stretching(false);
}

ENGINE_DEFINE_CLASS(WireConnection, engine::Behaviour, c) {
  using W = WireConnection;
  c.Field("WirePopup", &W::WirePopup);
  c.Field("CurrentDragItem_Pivot", &W::CurrentDragItem_Pivot);
  // The three lists of eight share the numbering 0 to 7 used by kEnds, so reordering one means
  // reordering the others and the table.
  c.List("Items", &W::Items, 8);
  c.List("DragItems_Name", &W::DragItems_Name, 8);
  c.List("DragItem_TargetOjects", &W::DragItem_TargetOjects, 8);
  c.List("Wires", &W::Wires, 4);
  c.List("Sounds", &W::Sounds, 2);
  c.List("Particles", &W::Particles, 1);
  c.Field("NextButton", &W::NextButton);
  c.Action("Item_1_Dragged", [](W& w) { w.Joined(1); });
  c.Action("Item_2_Dragged", [](W& w) { w.Joined(2); });
  c.Action("Item_3_Dragged", [](W& w) { w.Joined(3); });
  c.Action("Item_4_Dragged", [](W& w) { w.Joined(4); });
  c.Method("CheckALLWiresConnected", &W::CheckALLWiresConnected);
  c.Method("NextButton_WireConnection", &W::NextButton_WireConnection);
}

ENGINE_DEFINE_CLASS(WireDrag, DeliveryDrag, c) {}

ENGINE_SHARED_VALUES(WireManager) {
  for (int w = 1; w <= 4; ++w) v.Add("Item_" + std::to_string(w) + "_Dragged", &WireManager::Joined(w));
  v.Add("BackgroundNumber", &WireManager::BackgroundNumber);
}

}  // namespace game
