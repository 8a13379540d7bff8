// Orthographic camera: `size` is half the view height in world units.
#pragma once

#include "platform/engine/math.h"

namespace engine {

class GameObject;

struct Camera {
  GameObject* owner = nullptr;
  float size = 5.0f;
  float aspect = 16.0f / 9.0f;
  Color background{0.55f, 0.85f, 1.0f, 1.0f};

  Vec2 ViewSize() const { return {size * 2 * aspect, size * 2}; }       // world units
  Vec3 ScreenToWorld(Vec2 pixel, Vec2 viewport) const;  // a point on the plane z = 0
  Vec2 WorldToScreen(Vec3 world, Vec2 viewport) const;  // pixels, y down
};

}  // namespace engine
