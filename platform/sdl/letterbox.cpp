/*
 * Fits the view into the drawable area and converts mouse and touch positions into view pixels.
 */
#include "platform/sdl/letterbox.h"

#include <cmath>

namespace sdl {

SDL_Rect FitView(int drawable_w, int drawable_h, float aspect) {
  if (drawable_w <= 0 || drawable_h <= 0 || aspect <= 0) return {0, 0, 0, 0};
  int w = drawable_w;
  // Full width is tried first, then full height. At 16:9, 1600x1200 gives 1600x900 at y 150;
  // 2000x900 would need a height of 1125, so it becomes 1600x900 at x 200.
  int h = static_cast<int>(std::lround(static_cast<float>(w) / aspect));
  if (h > drawable_h) {
    h = drawable_h;
    w = static_cast<int>(std::lround(static_cast<float>(h) * aspect));
  }
  return {(drawable_w - w) / 2, (drawable_h - h) / 2, w, h};
}

engine::Vec2 ViewMapping::FromWindowPoint(float x, float y) const {
  // Not clamped: a point on the bars comes out negative or beyond the view's size.
  return {x * points_to_pixels_x - static_cast<float>(view.x), y * points_to_pixels_y - static_cast<float>(view.y)};
}

engine::Vec2 ViewMapping::FromNormalized(float x, float y) const {
  return FromWindowPoint(x * static_cast<float>(window_w), y * static_cast<float>(window_h));
}

}  // namespace sdl
