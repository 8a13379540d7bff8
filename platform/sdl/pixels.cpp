/*
 * Makes and converts ARGB8888 surfaces, measures their ink and blends colours and pictures into
 * them. Surface pixels hold straight alpha, while blending is done on premultiplied values and
 * divided back on writing. BlendOver does this in floats through Load and Over. DrawScaled does it
 * in integers, with four 16-bit channels in one uint64_t, and finishes each pixel in OverStraight.
 */
#include "platform/sdl/pixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/wide_pixel.h"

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

// Rounds to nearest: 0.5 becomes 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// 255 * 65536 / a, to take premultiplied channels back to straight ones by a multiply.
struct Unpremultiply {
  uint32_t by[256];
  constexpr Unpremultiply() : by{} {
    // Adding a / 2 rounds the quotient. Entry 0 stays 0, so a clear pixel needs no division.
    for (uint32_t a = 1; a < 256; ++a) by[a] = (255u * 65536u + a / 2) / a;
  }
};
constexpr Unpremultiply kUnpremultiply;

// The premultiplied, widened colour s laid over the straight-alpha pixel *dst.
void OverStraight(uint32_t* dst, uint64_t s) {
  // From the top down the 16-bit channels are alpha, red, green, blue, each holding at most 255.
  const uint32_t sa = static_cast<uint32_t>(s >> 48);
  if (sa == 0) return;
  const uint32_t d = *dst, keep = 255 - sa;
  uint32_t c[4] = {static_cast<uint32_t>(s >> 32) & 0xFF, static_cast<uint32_t>(s >> 16) & 0xFF,
                   static_cast<uint32_t>(s) & 0xFF, sa};  // r, g, b, a
  if (d >> 24) {
    const uint32_t da = d >> 24;
    // The old colour is straight, so it is multiplied by its own alpha first and then by what the
    // new colour lets through.
    for (int i = 0; i < 3; ++i) c[i] += Mul255(Mul255((d >> (16 - 8 * i)) & 0xFF, da), keep);
    c[3] += Mul255(da, keep);
  }
  const uint32_t a = std::min<uint32_t>(c[3], 255), k = kUnpremultiply.by[a];
  uint32_t out = a << 24;
  // Back to straight colour: red 64 at alpha 128 gives (64 * 130560 + 32768) >> 16 = 128. The min
  // catches a channel that rounding has pushed above its alpha.
  for (int i = 0; i < 3; ++i) out |= std::min<uint32_t>(255, (c[i] * k + 32768) >> 16) << (16 - 8 * i);
  *dst = out;
}

void Over(uint32_t* dst, Premul s) {
  if (s.a <= 0) return;
  const Premul d = Load(*dst);
  const float k = 1 - s.a;
  // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75. The colours are divided by this sum
  // because *dst stores them straight.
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
  // Zero is fully clear in ARGB8888, so drawing starts on an empty picture.
  if (s) SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

SurfacePtr ToArgb(SDL_Surface* surface) {
  // Lets a failed render pass straight through as nullptr. Otherwise the result is a new surface
  // and the caller still owns the one passed in.
  if (!surface) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

void BlendOver(uint32_t* dst, engine::Color c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  Over(dst, {a, c.r * a, c.g * a, c.b * a});
}

SDL_Rect InkBounds(const SDL_Surface* s) {
  // The box starts inside out, so the first ink pixel sets all four sides; x1 still at -1
  // afterwards means there was no ink.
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
  // Source pixels per target pixel: 100 drawn 40 wide is 2.5, which takes 3 taps across.
  const float sx = static_cast<float>(src_rect.w) / to.w, sy = static_cast<float>(src_rect.h) / to.h;
  // Shrinking takes several taps per pixel so thin strokes do not flicker away.
  const int taps_x = std::clamp(static_cast<int>(std::ceil(sx)), 1, 4);
  const int taps_y = std::clamp(static_cast<int>(std::ceil(sy)), 1, 4);
  // Rounded outward to include partly covered pixels, then clipped to dst. Only the target is
  // clipped: src_rect must already lie inside src.
  const int x_begin = std::max(0, static_cast<int>(std::floor(to.x)));
  const int y_begin = std::max(0, static_cast<int>(std::floor(to.y)));
  const int x_end = std::min(dst->w, static_cast<int>(std::ceil(to.x + to.w)));
  const int y_end = std::min(dst->h, static_cast<int>(std::ceil(to.y + to.h)));
  if (x_begin >= x_end || y_begin >= y_end) return;
  // The source premultiplied once, in integers: painting is then all integer filtering.
  std::vector<uint64_t> texels(static_cast<size_t>(src_rect.w) * static_cast<size_t>(src_rect.h));
  for (int y = 0; y < src_rect.h; ++y) {
    const uint32_t* row = Row(src, src_rect.y + y) + src_rect.x;
    for (int x = 0; x < src_rect.w; ++x) texels[static_cast<size_t>(y) * src_rect.w + x] = WidePremultiplied(row[x]);
  }
  // Laid on whole pixels at its own size (letters over their rim): a plain blend, pixel for pixel.
  if (sx == 1 && sy == 1 && to.x == std::floor(to.x) && to.y == std::floor(to.y)) {
    const int ox = static_cast<int>(to.x), oy = static_cast<int>(to.y);
    for (int y = y_begin; y < y_end; ++y) {
      uint32_t* row = Row(dst, y);
      // Shifted back by ox so that the same x indexes both the target row and the source row.
      const uint64_t* from = texels.data() + static_cast<size_t>(y - oy) * src_rect.w - ox;
      for (int x = x_begin; x < x_end; ++x)
        if (from[x]) OverStraight(&row[x], from[x]);
    }
    return;
  }
  // Bilinear sample at (x, y) in source pixels, clamped to the rectangle.
  auto sample = [&](float x, float y) {
    // Pixel centres lie at halves, so taking off 0.5 makes a centre hit its texel exactly: 3.5
    // gives texel 3 with no blend, 3.75 gives texel 3 with a weight of 64 out of 256 for the next.
    x = std::clamp(x - 0.5f - static_cast<float>(src_rect.x), 0.0f, static_cast<float>(src_rect.w - 1));
    y = std::clamp(y - 0.5f - static_cast<float>(src_rect.y), 0.0f, static_cast<float>(src_rect.h - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, src_rect.w - 1), y1 = std::min(y0 + 1, src_rect.h - 1);
    const uint64_t fx = static_cast<uint64_t>((x - static_cast<float>(x0)) * 256.0f);
    const uint64_t fy = static_cast<uint64_t>((y - static_cast<float>(y0)) * 256.0f);
    const uint64_t* r0 = texels.data() + static_cast<size_t>(y0) * src_rect.w;
    const uint64_t* r1 = texels.data() + static_cast<size_t>(y1) * src_rect.w;
    return Lerp(Lerp(r0[x0], r0[x1], std::min<uint64_t>(fx, 255)), Lerp(r1[x0], r1[x1], std::min<uint64_t>(fx, 255)),
                std::min<uint64_t>(fy, 255));
  };
  // Shrunk by two or more, the taps step at most a source pixel apart and already average
  // every pixel under the target one: each takes its nearest pixel.
  const bool box = sx >= 2 && sy >= 2;
  // Truncating picks the pixel that holds the point; the clamp catches a point that float rounding
  // puts on the far edge.
  auto nearest = [&](float x, float y) {
    const int xi = std::clamp(static_cast<int>(x) - src_rect.x, 0, src_rect.w - 1);
    const int yi = std::clamp(static_cast<int>(y) - src_rect.y, 0, src_rect.h - 1);
    return texels[static_cast<size_t>(yi) * src_rect.w + xi];
  };
  // Sums of up to 16 taps stay within each channel's 16 bits; dividing by the taps is a multiply.
  const uint64_t taps = static_cast<uint64_t>(taps_x * taps_y);
  // Rounded up so that full channels stay full: with 9 taps it is 116509, and 2295 * 116509 >> 20
  // is 255, where 116508 would give 254.
  const uint64_t per_tap = ((1u << 20) + taps - 1) / taps;
  for (int y = y_begin; y < y_end; ++y) {
    uint32_t* row = Row(dst, y);
    for (int x = x_begin; x < x_end; ++x) {
      uint64_t sum = 0;
      for (int ty = 0; ty < taps_y; ++ty) {
        const float dy = static_cast<float>(y) + (static_cast<float>(ty) + 0.5f) / static_cast<float>(taps_y);
        // Taps outside the target rectangle add nothing but still count in the mean, which softens
        // fractional edges. With 4 taps across and to.x at 10.5, pixel 10 keeps those at 10.625
        // and 10.875, half its cover.
        if (dy < to.y || dy >= to.y + to.h) continue;
        for (int tx = 0; tx < taps_x; ++tx) {
          const float dx = static_cast<float>(x) + (static_cast<float>(tx) + 0.5f) / static_cast<float>(taps_x);
          if (dx < to.x || dx >= to.x + to.w) continue;
          const float fx = static_cast<float>(src_rect.x) + (dx - to.x) * sx;
          const float fy = static_cast<float>(src_rect.y) + (dy - to.y) * sy;
          sum += box ? nearest(fx, fy) : sample(fx, fy);
        }
      }
      if (sum == 0) continue;
      uint64_t mean = 0;
      // Divides each 16-bit channel on its own and puts it back in place, giving the layout
      // OverStraight expects.
      for (int shift = 0; shift < 64; shift += 16) mean |= ((((sum >> shift) & 0xFFFF) * per_tap) >> 20) << shift;
      OverStraight(&row[x], mean);
    }
  }
}

}  // namespace sdl
