// Routes one finger (or the mouse) to the game. A press goes first to the screen layer's
// buttons, otherwise to the topmost live enabled collider under the finger (highest sorting
// order, then nearest); that object receives every drag step and the release of that press,
// even when the finger leaves it. A collider disabled or removed mid-press ends delivery, and a
// behaviour removed during the press receives nothing more.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object_id.h"

namespace engine {

class GameObject;
class World;

enum class PointerPhase { kPress, kMove, kRelease };

class InputRouter {
 public:
  explicit InputRouter(World& world) : world_(world) {}
  void Queue(PointerPhase phase, Vec2 screen_pixel);  // from the window or a script
  void Dispatch();                                     // delivers the queued events, in order

  bool pressed() const { return down_; }
  ObjectId pressed_object() const { return target_; }
  GameObject* ColliderAt(Vec3 world_point) const;      // what a press there would reach
  GameObject* ScreenButtonAt(Vec3 world_point) const;
  // The draw order of the topmost touch-blocking screen image there; none when there is none.
  std::optional<int> BlockerAt(Vec3 world_point) const;
  uint64_t presses() const { return presses_; }                  // every press so far
  uint64_t blocked_presses() const { return blocked_presses_; }  // presses on blocked objects

 private:
  struct Queued {
    PointerPhase phase;
    Vec2 screen;
  };
  void Press(Vec2 screen);
  void Move(Vec2 screen);
  void Release(Vec2 screen);
  bool TargetStillTouchable() const;

  World& world_;
  std::vector<Queued> queue_;
  bool down_ = false;
  ObjectId target_;        // world object under the press
  ObjectId button_;        // screen button under the press
  uint64_t presses_ = 0;
  uint64_t blocked_presses_ = 0;
};

}  // namespace engine
