// A picture ready for drawing in software: premultiplied ARGB8888 with a one-pixel clear rim,
// so that sampling beside the edge needs no bounds checks and edges fade over a pixel, and
// each row as runs of ink, so an upright copy skips what is clear around the shape.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL2/SDL.h>

namespace sdl {

struct BlitRun {
  uint16_t x = 0, length = 0;  // columns of the picture (without the rim)
  bool opaque = false;         // every pixel of it fully opaque: a plain copy (else clear gaps and translucent ink)
};

struct BlitSource {
  int w = 0, h = 0;                 // the picture's own size, without the rim
  std::vector<uint32_t> texels;     // (w + 2) x (h + 2)
  std::vector<BlitRun> runs;        // row by row, left to right
  std::vector<uint32_t> row_runs;   // h + 1: row y's runs are runs[row_runs[y] .. row_runs[y + 1])

  int pitch() const { return w + 2; }
  const uint32_t* Pixel(int x, int y) const { return texels.data() + static_cast<size_t>(y + 1) * pitch() + x + 1; }
};

// The longest side the blitters' fixed point holds (texture sides stop well below it).
inline constexpr int kMaxBlitSide = 16384;

// nullptr for no picture, or one with a side longer than kMaxBlitSide.
std::unique_ptr<BlitSource> MakeBlitSource(SDL_Surface* picture);

// Whether the software blitters can draw into this surface (32-bit ARGB or XRGB).
bool CanBlitInto(const SDL_Surface* target);

// Where a blit lands: a surface, the view on it (pictures are placed in view pixels and stay
// within the view), and the band of the surface's rows they may draw on now.
struct BlitTarget {
  SDL_Surface* surface = nullptr;
  SDL_Rect view{};
  int band_begin = 0, band_end = INT_MAX;
};

// The view pixels a blit may touch: within the view, the surface and the band ({} if none).
struct BlitClip {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};
BlitClip ClipOf(const BlitTarget& target);

}  // namespace sdl
