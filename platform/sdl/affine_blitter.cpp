#include "platform/sdl/affine_blitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sdl/pixels.h"
#include "platform/sdl/wide_pixel.h"

namespace sdl {
namespace {

// The premultiplied colour s laid over d. Dividing by 256 instead of 255 is out by at most
// one step and never overflows, as no premultiplied channel exceeds its alpha.
inline uint32_t Over(uint64_t s, uint32_t d) {
  const uint64_t keep = 256 - (s >> 48);
  return Narrow(s + (((Widen(d) * keep) >> 8) & kWideChannels));
}

// Tinted by the premultiplied factors k (alpha, red, green, blue); colour kept within alpha.
inline uint64_t Tint(uint64_t s, const uint32_t k[4]) {
  const uint64_t a = Mul255(static_cast<uint32_t>(s >> 48), k[0]);
  uint64_t out = a << 48;
  for (int i = 0; i < 3; ++i)
    out |= static_cast<uint64_t>(std::min<uint32_t>(static_cast<uint32_t>(a), Mul255((s >> (16 * (2 - i) )) & 0xFF, k[i + 1])))
           << (16 * (2 - i));
  return out;
}

}  // namespace

std::unique_ptr<BlitSource> MakeBlitSource(SDL_Surface* picture) {
  if (!picture) return nullptr;
  SurfacePtr argb = ToArgb(picture);
  if (!argb) return nullptr;
  auto out = std::make_unique<BlitSource>();
  out->w = argb->w;
  out->h = argb->h;
  const int pitch = argb->w + 2;
  out->texels.assign(static_cast<size_t>(pitch) * (argb->h + 2), 0);  // starts clear
  for (int y = 0; y < argb->h; ++y) {
    const uint32_t* from = Row(argb.get(), y);
    uint64_t* to = out->texels.data() + static_cast<size_t>(y + 1) * pitch + 1;
    for (int x = 0; x < argb->w; ++x) {
      to[x] = WidePremultiplied(from[x]);
    }
  }
  return out;
}

void FreeTexturePixels(void* pixels) { delete static_cast<BlitSource*>(pixels); }

bool CanBlitInto(const SDL_Surface* target) {
  return target && (target->format->format == SDL_PIXELFORMAT_ARGB8888 || target->format->format == SDL_PIXELFORMAT_RGB888);
}

void BlitAffine(const BlitSource& source, const Quad& quad, UvRect uv, SDL_Color color, SDL_Surface* target,
                SDL_Rect view) {
  if (!CanBlitInto(target) || source.w < 1 || source.h < 1 || color.a == 0) return;
  const int tw = source.w, th = source.h;
  const SDL_FPoint c0 = quad.corner[0];
  const float e1x = quad.corner[1].x - c0.x, e1y = quad.corner[1].y - c0.y;
  const float e3x = quad.corner[3].x - c0.x, e3y = quad.corner[3].y - c0.y;
  const float det = e1x * e3y - e1y * e3x;
  if (std::abs(det) < 1e-6f) return;
  // Pixel centre (x, y) of the view to the picture's s, t in 0..1 across its two edges.
  const float dsdx = e3y / det, dsdy = -e3x / det;
  const float dtdx = -e1y / det, dtdy = e1x / det;
  const float s00 = (0.5f - c0.x) * dsdx + (0.5f - c0.y) * dsdy;
  const float t00 = (0.5f - c0.x) * dtdx + (0.5f - c0.y) * dtdy;
  // s, t to texel coordinates of the rimmed picture (texel centres on whole numbers, plus the rim).
  const float su = (uv.u1 - uv.u0) * static_cast<float>(tw), sv = (uv.v1 - uv.v0) * static_cast<float>(th);
  const float ou = uv.u0 * static_cast<float>(tw) + 0.5f, ov = uv.v0 * static_cast<float>(th) + 0.5f;

  // The rows and columns the parallelogram may touch, cut to the view and the target.
  const float xs[4] = {quad.corner[0].x, quad.corner[1].x, quad.corner[2].x, quad.corner[3].x};
  const float ys[4] = {quad.corner[0].y, quad.corner[1].y, quad.corner[2].y, quad.corner[3].y};
  const int vx0 = std::max(0, -view.x), vy0 = std::max(0, -view.y);
  const int vx1 = std::min(view.w, target->w - view.x), vy1 = std::min(view.h, target->h - view.y);
  const int y_begin = std::max(vy0, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
  const int y_end = std::min(vy1, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
  const float x_lo = std::floor(*std::min_element(xs, xs + 4)), x_hi = std::ceil(*std::max_element(xs, xs + 4));

  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  const uint32_t k[4] = {color.a, Mul255(color.r, color.a), Mul255(color.g, color.a), Mul255(color.b, color.a)};
  const int pitch = tw + 2;
  const uint64_t* texels = source.texels.data();
  const bool opaque_target = target->format->format == SDL_PIXELFORMAT_RGB888;

  for (int y = y_begin; y < y_end; ++y) {
    const float s_row = s00 + static_cast<float>(y) * dsdy, t_row = t00 + static_cast<float>(y) * dtdy;
    // Where along this row both s and t stay within 0..1.
    float lo = x_lo, hi = x_hi;
    auto slab = [&lo, &hi](float start, float step) {
      if (std::abs(step) < 1e-12f) {
        if (start < 0 || start > 1) hi = lo - 1;
        return;
      }
      float a = -start / step, b = (1 - start) / step;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a);
      hi = std::min(hi, b);
    };
    slab(s_row, dsdx);
    slab(t_row, dtdx);
    const int x_begin = std::max(vx0, static_cast<int>(std::ceil(lo - 1e-4f)));
    const int x_end = std::min(vx1, static_cast<int>(std::floor(hi + 1e-4f)) + 1);
    if (x_begin >= x_end) continue;
    uint32_t* out = Row(target, y + view.y) + view.x;
    // Texel coordinates in 16.16 fixed point: whole steps along the row, no float per pixel.
    const float s = s_row + static_cast<float>(x_begin) * dsdx, t = t_row + static_cast<float>(x_begin) * dtdx;
    int32_t u = static_cast<int32_t>(std::lround((ou + s * su) * 65536.0f));
    int32_t v = static_cast<int32_t>(std::lround((ov + t * sv) * 65536.0f));
    const int32_t du = static_cast<int32_t>(std::lround(dsdx * su * 65536.0f));
    const int32_t dv = static_cast<int32_t>(std::lround(dtdx * sv * 65536.0f));
    for (int x = x_begin; x < x_end; ++x, u += du, v += dv) {
      const int32_t iu = std::clamp(u >> 16, 0, tw), iv = std::clamp(v >> 16, 0, th);
      const uint32_t wu = (static_cast<uint32_t>(u) >> 8) & 0xFF, wv = (static_cast<uint32_t>(v) >> 8) & 0xFF;
      const uint64_t* row = texels + iv * pitch + iu;
      const uint64_t a = row[0], b = row[1], c = row[pitch], e = row[pitch + 1];
      if ((a | b | c | e) == 0) continue;  // clear around the picture's shape: most misses
      uint64_t p = Lerp(Lerp(a, b, wu), Lerp(c, e, wu), wv);
      if (tinted) p = Tint(p, k);
      uint32_t& d = out[x];
      d = (p >> 48) == 255 ? Narrow(p) : Over(p, d);
      if (opaque_target) d |= 0xFF000000u;
    }
  }
}

}  // namespace sdl
