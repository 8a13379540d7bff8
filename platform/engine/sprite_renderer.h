// Draws one catalog sprite at its object's transform.
#pragma once

#include <optional>

#include "platform/engine/math.h"
#include "platform/engine/name.h"

namespace engine {

class GameObject;

struct SpriteRenderer {
  GameObject* owner = nullptr;
  Name sprite;                  // catalog id; empty draws nothing
  Color color;                  // tint, with alpha
  int sorting_order = 0;        // higher draws above
  bool enabled = true;
  bool flip_x = false, flip_y = false;
  std::optional<Vec2> size;     // world units; the catalog's size when not set
  // A mask draws nothing itself: it cuts its picture's shape out of every masked sprite it lies
  // over (a bite out of an ice cream). Masked sprites show only outside masks.
  bool mask = false;
  bool masked = false;

  Vec2 DrawnSize() const;       // the size before the transform's scale
  Rect WorldBounds() const;     // axis-aligned world bounds as drawn (rotation and scale included)
};

}  // namespace engine
