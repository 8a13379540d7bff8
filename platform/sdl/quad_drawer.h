// How pictures are drawn: in software, by our own blitters straight into the target (band by
// band, see BlitQueue); otherwise handed to SDL: a plain copy when the picture stands upright,
// triangles when it is turned, squashed or partly filled.
#pragma once

#include <vector>

#include <SDL2/SDL.h>

#include "platform/sdl/blit_queue.h"
#include "platform/sdl/quad.h"

namespace sdl {

class QuadDrawer {
 public:
  explicit QuadDrawer(SDL_Renderer* renderer) : renderer_(renderer) {}
  // The surface a software renderer draws into, and the view on it: pictures that carry their
  // pixels are drawn there by our own blitters. nullptr leaves everything to SDL.
  void SetSoftwareTarget(SDL_Surface* target, SDL_Rect view);
  // In software, the frame's clear: `bars` around the view, `inside` over it. false: SDL's to do.
  bool Clear(SDL_Color bars, SDL_Color inside);
  // Lays what the blitters hold back (they lay the frame band by band); before SDL draws or presents.
  void Finish();
  void Draw(SDL_Texture* texture, const Quad& quad, SDL_Color color, UvRect uv = {});
  // The picture cut to `fill` (0..1): a wedge sweeping clockwise from twelve o'clock.
  void DrawRadial(SDL_Texture* texture, const Quad& quad, SDL_Color color, float fill);
  // Queues one small picture for a batch of the same texture (sparkles), drawn by Flush.
  void Batch(const Quad& quad, SDL_Color color);
  void Flush(SDL_Texture* texture);

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* target_ = nullptr;
  SDL_Rect view_{};
  BlitQueue blits_;
  std::vector<SDL_Vertex> vertices_;  // kept between frames: no allocation once warm
  std::vector<int> indices_;
};

}  // namespace sdl
