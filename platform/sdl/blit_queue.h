// Software blits held back until the frame's pictures are all known, then laid band by band of
// the target's rows: a band stays in the cache while every picture over it is laid, where
// picture after picture over the whole frame would fetch the same rows from memory again and again.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/sdl/affine_blitter.h"
#include "platform/sdl/blit_source.h"
#include "platform/sdl/quad.h"

namespace sdl {

class BlitQueue {
 public:
  // Where the next blits land; what is queued must be Run first.
  void SetTarget(SDL_Surface* surface, SDL_Rect view) { surface_ = surface, view_ = view; }
  bool empty() const { return blits_.empty(); }

  void Fill(SDL_Rect rect, SDL_Color color);  // rect in the surface's pixels, colour replacing what is there
  void Upright(const BlitSource& source, SDL_Rect part, int x, int y, bool flip_x, bool flip_y, SDL_Color color);
  void Affine(const BlitSource& source, const Quad& quad, UvRect uv, SDL_Color color, Edges edges);
  // Lays everything queued, in the order queued, and empties the queue.
  void Run();

 private:
  enum class Kind : uint8_t { kFill, kUpright, kAffine };
  struct Blit {
    Kind kind;
    bool flip_x, flip_y;
    Edges edges;
    SDL_Color color;
    int top, bottom;  // the surface rows it may touch
    const BlitSource* source;
    SDL_Rect rect;    // fill: the surface's pixels; upright: the picture's part
    int x, y;         // upright: where the part's top-left lands in the view
    Quad quad;        // affine
    UvRect uv;
  };

  SDL_Surface* surface_ = nullptr;
  SDL_Rect view_{};
  std::vector<Blit> blits_;  // kept between frames: no allocation once warm
};

}  // namespace sdl
