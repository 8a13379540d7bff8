// A picture ready for drawing in software: premultiplied ARGB8888 with a one-pixel clear rim,
// so that sampling beside the edge needs no bounds checks and edges fade over a pixel, and
// each row as runs of pixels that are not clear, so an upright copy touches only ink.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL2/SDL.h>

namespace sdl {

struct BlitRun {
  uint16_t x = 0, length = 0;  // columns of the picture (without the rim)
  bool opaque = false;         // every pixel of it fully opaque: a plain copy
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

}  // namespace sdl
