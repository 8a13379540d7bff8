#include "platform/sdl/blit_queue.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/pixels.h"
#include "platform/sdl/upright_blitter.h"

namespace sdl {
namespace {

// Rows laid at a time: 32 rows of a 1280-pixel frame are 160 KB, well within a core's cache.
constexpr int kBandRows = 32;

// n pixels set to one value. On x86 the string store writes whole cache lines without first
// reading them from memory, which makes the frame's clear about a third cheaper than a loop.
void FillPixels(uint32_t* to, uint32_t pixel, size_t n) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  asm volatile("rep stosl" : "+D"(to), "+c"(n) : "a"(pixel) : "memory");
#else
  std::fill(to, to + n, pixel);
#endif
}

}  // namespace

void BlitQueue::Fill(SDL_Rect rect, SDL_Color color) {
  if (!surface_ || rect.w <= 0 || rect.h <= 0) return;
  Blit b{};
  b.kind = Kind::kFill;
  b.color = color;
  b.rect = rect;
  b.top = rect.y, b.bottom = rect.y + rect.h;
  blits_.push_back(b);
}

void BlitQueue::Upright(const BlitSource& source, SDL_Rect part, int x, int y, bool flip_x, bool flip_y,
                        SDL_Color color) {
  if (!surface_) return;
  Blit b{};
  b.kind = Kind::kUpright;
  b.flip_x = flip_x, b.flip_y = flip_y;
  b.color = color;
  b.source = &source;
  b.rect = part;
  b.x = x, b.y = y;
  b.top = view_.y + y, b.bottom = view_.y + y + part.h;
  blits_.push_back(b);
}

void BlitQueue::Affine(const BlitSource& source, const Quad& quad, UvRect uv, SDL_Color color, Edges edges) {
  if (!surface_) return;
  Blit b{};
  b.kind = Kind::kAffine;
  b.edges = edges;
  b.color = color;
  b.source = &source;
  b.quad = quad;
  b.uv = uv;
  float lo = quad.corner[0].y, hi = lo;
  for (const SDL_FPoint& c : quad.corner) lo = std::min(lo, c.y), hi = std::max(hi, c.y);
  if (!(lo <= hi)) return;  // not a number: nothing to draw
  b.top = view_.y + static_cast<int>(std::floor(std::max(lo, -1e6f))) - 1;
  b.bottom = view_.y + static_cast<int>(std::ceil(std::min(hi, 1e6f))) + 1;
  blits_.push_back(b);
}

void BlitQueue::Run() {
  if (blits_.empty() || !surface_) {
    blits_.clear();
    return;
  }
  int top = surface_->h, bottom = 0;  // the rows anything touches
  for (const Blit& b : blits_) top = std::min(top, b.top), bottom = std::max(bottom, b.bottom);
  for (int band = std::max(0, top); band < std::min(bottom, surface_->h); band += kBandRows) {
    const BlitTarget target{surface_, view_, band, band + kBandRows};
    for (const Blit& b : blits_) {
      if (b.bottom <= band || b.top >= band + kBandRows) continue;
      switch (b.kind) {
        case Kind::kFill: {
          // Plain stores, row by row: SDL's fill streams past the cache, the very thing bands avoid.
          const uint32_t pixel = SDL_MapRGBA(surface_->format, b.color.r, b.color.g, b.color.b, b.color.a);
          const int x0 = std::max(b.rect.x, 0), x1 = std::min(b.rect.x + b.rect.w, surface_->w);
          const int y1 = std::min({b.rect.y + b.rect.h, band + kBandRows, surface_->h});
          for (int y = std::max(b.rect.y, band); y < y1 && x0 < x1; ++y)
            FillPixels(Row(surface_, y) + x0, pixel, static_cast<size_t>(x1 - x0));
          break;
        }
        case Kind::kUpright:
          BlitUpright(*b.source, b.rect, b.x, b.y, b.flip_x, b.flip_y, b.color, target);
          break;
        case Kind::kAffine:
          BlitAffine(*b.source, b.quad, b.uv, b.color, target, b.edges);
          break;
      }
    }
  }
  blits_.clear();
}

}  // namespace sdl
