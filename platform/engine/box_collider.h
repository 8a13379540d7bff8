// The touchable (or overlapping) box of an object, in its local space.
#pragma once

#include <optional>

#include "platform/engine/math.h"

namespace engine {

class GameObject;

struct BoxCollider {
  GameObject* owner = nullptr;
  bool enabled = true;
  bool trigger = false;       // reports overlaps with other colliders
  std::optional<Vec2> size;   // the sprite's drawn size when not set
  Vec2 offset;                // centre relative to the object, local units

  Rect WorldBounds() const;   // axis-aligned world box
};

}  // namespace engine
