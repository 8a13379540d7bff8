#include "platform/sdl/quad.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

SDL_FPoint Quad::At(float u, float v) const {
  return Lerp(Lerp(corner[0], corner[1], u), Lerp(corner[3], corner[2], u), v);
}

Quad QuadOf(const engine::GameObject& o, engine::Vec2 size, engine::Vec2 offset, const ViewTransform& view) {
  const engine::Vec3 centre = o.TransformPoint({offset.x, offset.y, 0});
  const engine::Vec3 right = o.TransformPoint({offset.x + size.x * 0.5f, offset.y, 0}) - centre;
  const engine::Vec3 up = o.TransformPoint({offset.x, offset.y + size.y * 0.5f, 0}) - centre;
  // Dropping z is the orthographic view: a card turned about y shows |cos| of its width.
  Quad q;
  q.corner[0] = view.ToPixel(centre - right + up);
  q.corner[1] = view.ToPixel(centre + right + up);
  q.corner[2] = view.ToPixel(centre + right - up);
  q.corner[3] = view.ToPixel(centre - right - up);
  return q;
}

}  // namespace sdl
