// Turned and scaled pictures drawn straight into a software target: bilinear filtering over
// premultiplied alpha, one pass over the covered pixels. SDL's software triangles cost several
// times more and take the nearest texel, which shimmers as a sprite turns.
#pragma once

#include <cstdint>

#include <SDL2/SDL.h>

#include "platform/sdl/blit_source.h"
#include "platform/sdl/quad.h"

namespace sdl {

// How a picture's border looks: soft fades it out over a pixel, which hides the stairs along a
// turned edge; sharp holds its outermost pixels out to the edge, as a copy scaled up shows them.
enum class Edges : uint8_t { kSoft, kSharp };

// Draws the uv part of `source` over `target` on the parallelogram
// whose corners 0, 1 and 3 are quad's (pixels relative to the view's top-left), tinted by
// color, blended over what is there, and cut to the target.
void BlitAffine(const BlitSource& source, const Quad& quad, UvRect uv, SDL_Color color, const BlitTarget& target,
                Edges edges = Edges::kSoft);

}  // namespace sdl
