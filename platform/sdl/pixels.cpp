#include "platform/sdl/pixels.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

struct Premul {
  float a = 0, r = 0, g = 0, b = 0;
};

Premul Load(uint32_t p) {
  const float a = static_cast<float>(p >> 24) / 255.0f;
  return {a, a * static_cast<float>((p >> 16) & 0xFF) / 255.0f, a * static_cast<float>((p >> 8) & 0xFF) / 255.0f,
          a * static_cast<float>(p & 0xFF) / 255.0f};
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Bilinear sample of src at (x, y) in source pixels, premultiplied, clamped to src_rect.
Premul Sample(const SDL_Surface* src, const SDL_Rect& r, float x, float y) {
  x = std::clamp(x - 0.5f, static_cast<float>(r.x), static_cast<float>(r.x + r.w - 1));
  y = std::clamp(y - 0.5f, static_cast<float>(r.y), static_cast<float>(r.y + r.h - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, r.x + r.w - 1), y1 = std::min(y0 + 1, r.y + r.h - 1);
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const Premul a = Load(Row(src, y0)[x0]), b = Load(Row(src, y0)[x1]);
  const Premul c = Load(Row(src, y1)[x0]), d = Load(Row(src, y1)[x1]);
  auto mix = [&](float pa, float pb, float pc, float pd) {
    return (pa * (1 - fx) + pb * fx) * (1 - fy) + (pc * (1 - fx) + pd * fx) * fy;
  };
  return {mix(a.a, b.a, c.a, d.a), mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b)};
}

void Over(uint32_t* dst, Premul s) {
  if (s.a <= 0) return;
  const Premul d = Load(*dst);
  const float k = 1 - s.a;
  const float a = s.a + d.a * k;
  if (a <= 0) return;
  const float r = (s.r + d.r * k) / a, g = (s.g + d.g * k) / a, b = (s.b + d.b * k) / a;
  *dst = static_cast<uint32_t>(Byte(a)) << 24 | static_cast<uint32_t>(Byte(r)) << 16 |
         static_cast<uint32_t>(Byte(g)) << 8 | Byte(b);
}

}  // namespace

SurfacePtr NewSurface(int w, int h) {
  if (w < 1 || h < 1) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

SurfacePtr ToArgb(SDL_Surface* surface) {
  if (!surface) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

void BlendOver(uint32_t* dst, engine::Color c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  Over(dst, {a, c.r * a, c.g * a, c.b * a});
}

SDL_Rect InkBounds(const SDL_Surface* s) {
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const uint32_t* row = Row(s, y);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void DrawScaled(const SDL_Surface* src, SDL_Rect src_rect, SDL_Surface* dst, SDL_FRect to) {
  if (src_rect.w < 1 || src_rect.h < 1 || to.w <= 0 || to.h <= 0) return;
  const float sx = static_cast<float>(src_rect.w) / to.w, sy = static_cast<float>(src_rect.h) / to.h;
  // Shrinking takes several taps per pixel so thin strokes do not flicker away.
  const int taps_x = std::clamp(static_cast<int>(std::ceil(sx)), 1, 4);
  const int taps_y = std::clamp(static_cast<int>(std::ceil(sy)), 1, 4);
  const int x_begin = std::max(0, static_cast<int>(std::floor(to.x)));
  const int y_begin = std::max(0, static_cast<int>(std::floor(to.y)));
  const int x_end = std::min(dst->w, static_cast<int>(std::ceil(to.x + to.w)));
  const int y_end = std::min(dst->h, static_cast<int>(std::ceil(to.y + to.h)));
  const float weight = 1.0f / static_cast<float>(taps_x * taps_y);
  for (int y = y_begin; y < y_end; ++y) {
    uint32_t* row = Row(dst, y);
    for (int x = x_begin; x < x_end; ++x) {
      Premul sum;
      for (int ty = 0; ty < taps_y; ++ty) {
        const float dy = static_cast<float>(y) + (static_cast<float>(ty) + 0.5f) / static_cast<float>(taps_y);
        if (dy < to.y || dy >= to.y + to.h) continue;
        for (int tx = 0; tx < taps_x; ++tx) {
          const float dx = static_cast<float>(x) + (static_cast<float>(tx) + 0.5f) / static_cast<float>(taps_x);
          if (dx < to.x || dx >= to.x + to.w) continue;
          const Premul p = Sample(src, src_rect, static_cast<float>(src_rect.x) + (dx - to.x) * sx,
                                  static_cast<float>(src_rect.y) + (dy - to.y) * sy);
          sum.a += p.a, sum.r += p.r, sum.g += p.g, sum.b += p.b;
        }
      }
      Over(&row[x], {sum.a * weight, sum.r * weight, sum.g * weight, sum.b * weight});
    }
  }
}

}  // namespace sdl
