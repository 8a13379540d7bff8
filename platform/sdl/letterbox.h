// The game's 16:9 view inside a window of any shape: centred, as large as fits, bars outside.
#pragma once

#include <SDL2/SDL_rect.h>

#include "platform/engine/math.h"

namespace sdl {

// The largest rectangle of `aspect` (width / height) centred in a drawable of w x h pixels.
SDL_Rect FitView(int drawable_w, int drawable_h, float aspect);

// Maps window points (what mouse events give) to pixels of the view, for the world's input.
struct ViewMapping {
  SDL_Rect view{0, 0, 1280, 720};  // in drawable pixels
  float points_to_pixels_x = 1;    // drawable pixels per window point (2 on a high-DPI screen)
  float points_to_pixels_y = 1;
  int window_w = 1280, window_h = 720;  // in points

  engine::Vec2 FromWindowPoint(float x, float y) const;                  // a mouse position
  engine::Vec2 FromNormalized(float x, float y) const;                   // a touch position, 0..1 of the window
  engine::Vec2 ViewSize() const { return {static_cast<float>(view.w), static_cast<float>(view.h)}; }
};

}  // namespace sdl
