// A picture's four corners on screen, the part of it shown, and where world points land.
#pragma once

#include <SDL2/SDL.h>

#include "platform/engine/game_object.h"

namespace sdl {

// Corners in view pixels, in the picture's own order: top-left, top-right, bottom-right, bottom-left.
struct Quad {
  SDL_FPoint corner[4];
  SDL_FPoint At(float u, float v) const;  // a point of the picture, u and v in 0..1 from its top-left
};

// The part of the texture shown; u1 < u0 mirrors it.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Maps world points to view pixels for one camera.
struct ViewTransform {
  engine::Vec3 camera;
  float pixels_per_unit_x = 72, pixels_per_unit_y = 72;
  float width = 1280, height = 720;
  SDL_FPoint ToPixel(engine::Vec3 world) const {
    return {(world.x - camera.x) * pixels_per_unit_x + width * 0.5f,
            height * 0.5f - (world.y - camera.y) * pixels_per_unit_y};
  }
};

// The corners of a size-sized picture centred on `offset` in o's local space, as drawn: the
// transform's rotation (turns about x and y squash it), scale and parents all count.
Quad QuadOf(const engine::GameObject& o, engine::Vec2 size, engine::Vec2 offset, const ViewTransform& view);

}  // namespace sdl
