// Turned and scaled pictures drawn straight into a software target: bilinear filtering over
// premultiplied alpha, one pass over the covered pixels. SDL's software triangles cost several
// times more and take the nearest texel, which shimmers as a sprite turns.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/sdl/quad.h"

namespace sdl {

// A picture ready for BlitAffine: premultiplied, each channel widened to 16 bits (so one
// 64-bit multiply filters all four), with a one-pixel clear rim, so that sampling beside the
// edge needs no bounds checks and edges fade over a pixel.
struct BlitSource {
  int w = 0, h = 0;  // the picture's own size, without the rim
  std::vector<uint64_t> texels;  // (w + 2) x (h + 2)
};
std::unique_ptr<BlitSource> MakeBlitSource(SDL_Surface* picture);

// Whether BlitAffine can draw into this surface (32-bit ARGB or XRGB).
bool CanBlitInto(const SDL_Surface* target);

// Draws the uv part of `source` over `target` on the parallelogram
// whose corners 0, 1 and 3 are quad's (pixels relative to the view's top-left), tinted by
// color, blended over what is there, and cut to the view.
void BlitAffine(const BlitSource& source, const Quad& quad, UvRect uv, SDL_Color color, SDL_Surface* target,
                SDL_Rect view);

}  // namespace sdl
