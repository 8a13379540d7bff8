#include "platform/sdl/affine_blitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sdl/blit_avx2.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/premultiplied.h"

namespace sdl {
namespace {

#if defined(__SSE2__)
// The top (or bottom) rows of the 2 x 2 blocks at a and b: [a left, b left, a right, b right].
inline __m128i PairRow(const uint32_t* a, const uint32_t* b) {
  return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
}

// Two texels filtered at once from their blocks' rows (PairRow), with weights across and down
// in 16-bit lanes (the first's four, then the second's). Lanes of the result: the first's
// channels, then the second's, each 0..255, rounded exactly as Lerp rounds.
inline __m128i FilterPair(__m128i top, __m128i bottom, __m128i across, __m128i down) {
  const __m128i zero = _mm_setzero_si128(), k256 = _mm_set1_epi16(256);
  auto lerp = [&](__m128i p, __m128i q, __m128i w) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, _mm_sub_epi16(k256, w)), _mm_mullo_epi16(q, w)), 8);
  };
  auto row = [&](__m128i both) { return lerp(_mm_unpacklo_epi8(both, zero), _mm_unpackhi_epi8(both, zero), across); };
  return lerp(row(top), row(bottom), down);
}
#endif

// n texels filtered along a row of the view, from texel coordinates (u, v) in steps of (du, dv),
// all 16.16 fixed point in the rimmed picture, into out (room for n rounded up to four).
template <bool kSharp>
void SampleRow(const BlitSource& source, int32_t u, int32_t v, int32_t du, int32_t dv, const TexelBounds& bounds, int n,
               uint32_t* out) {
  const uint32_t* texels = source.texels.data();
  const int pitch = source.pitch();
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), byte = _mm_set1_epi32(0xFF);
  const __m128i limit = _mm_setr_epi16(static_cast<short>(source.w), static_cast<short>(source.w), static_cast<short>(source.w),
                                       static_cast<short>(source.w), static_cast<short>(source.h), static_cast<short>(source.h),
                                       static_cast<short>(source.h), static_cast<short>(source.h));
  const __m128i to_offset = _mm_set1_epi32(pitch << 16 | 1);  // column + row * pitch, by one multiply-add
  const __m128i step_u = _mm_set1_epi32(4 * du), step_v = _mm_set1_epi32(4 * dv);
  __m128i uu = _mm_setr_epi32(u, u + du, u + 2 * du, u + 3 * du), vv = _mm_setr_epi32(v, v + dv, v + 2 * dv, v + 3 * dv);
  auto clamp = [](__m128i x, int32_t lo, int32_t hi) {
    const __m128i l = _mm_set1_epi32(lo), h = _mm_set1_epi32(hi);
    __m128i m = _mm_cmplt_epi32(x, l);
    x = _mm_or_si128(_mm_and_si128(m, l), _mm_andnot_si128(m, x));
    m = _mm_cmpgt_epi32(x, h);
    return _mm_or_si128(_mm_and_si128(m, h), _mm_andnot_si128(m, x));
  };
  for (int i = 0; i < n; i += 4, uu = _mm_add_epi32(uu, step_u), vv = _mm_add_epi32(vv, step_v)) {
    __m128i cu = uu, cv = vv;
    if constexpr (kSharp) cu = clamp(uu, bounds.u_lo, bounds.u_hi), cv = clamp(vv, bounds.v_lo, bounds.v_hi);
    __m128i whole = _mm_packs_epi32(_mm_srai_epi32(cu, 16), _mm_srai_epi32(cv, 16));  // 4 columns, 4 rows
    whole = _mm_min_epi16(_mm_max_epi16(whole, zero), limit);
    alignas(16) int32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_madd_epi16(_mm_unpacklo_epi16(whole, _mm_srli_si128(whole, 8)), to_offset));
    const __m128i top01 = PairRow(texels + at[0], texels + at[1]), top23 = PairRow(texels + at[2], texels + at[3]);
    const __m128i bottom01 = PairRow(texels + at[0] + pitch, texels + at[1] + pitch);
    const __m128i bottom23 = PairRow(texels + at[2] + pitch, texels + at[3] + pitch);
    __m128i* to = reinterpret_cast<__m128i*>(out + i);
    const __m128i any = _mm_or_si128(_mm_or_si128(top01, top23), _mm_or_si128(bottom01, bottom23));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xFFFF) {  // around the shape: nothing to filter
      _mm_storeu_si128(to, zero);
      continue;
    }
    const __m128i weights = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(cu, 8), byte), _mm_and_si128(_mm_srli_epi32(cv, 8), byte));
    const __m128i across = _mm_unpacklo_epi16(weights, weights), down = _mm_unpackhi_epi16(weights, weights);
    const __m128i p01 = FilterPair(top01, bottom01, _mm_unpacklo_epi32(across, across), _mm_unpacklo_epi32(down, down));
    const __m128i p23 = FilterPair(top23, bottom23, _mm_unpackhi_epi32(across, across), _mm_unpackhi_epi32(down, down));
    _mm_storeu_si128(to, _mm_packus_epi16(p01, p23));
  }
#else
  for (int i = 0; i < n; ++i, u += du, v += dv) {
    const int32_t cu = kSharp ? std::clamp(u, bounds.u_lo, std::max(bounds.u_lo, bounds.u_hi)) : u;
    const int32_t cv = kSharp ? std::clamp(v, bounds.v_lo, std::max(bounds.v_lo, bounds.v_hi)) : v;
    const int32_t iu = std::clamp(cu >> 16, 0, source.w), iv = std::clamp(cv >> 16, 0, source.h);
    const uint32_t wu = (static_cast<uint32_t>(cu) >> 8) & 0xFF, wv = (static_cast<uint32_t>(cv) >> 8) & 0xFF;
    out[i] = Bilinear(texels + iv * pitch + iu, pitch, wu, wv);
  }
#endif
}

}  // namespace

void BlitAffine(const BlitSource& source, const Quad& quad, UvRect uv, SDL_Color color, const BlitTarget& into,
                Edges edges) {
  SDL_Surface* target = into.surface;
  const SDL_Rect& view = into.view;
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

  // The rows and columns the parallelogram may touch, cut to the clip.
  const float xs[4] = {quad.corner[0].x, quad.corner[1].x, quad.corner[2].x, quad.corner[3].x};
  const float ys[4] = {quad.corner[0].y, quad.corner[1].y, quad.corner[2].y, quad.corner[3].y};
  const BlitClip clip = ClipOf(into);
  const int vx0 = clip.x0, vy0 = clip.y0, vx1 = clip.x1, vy1 = clip.y1;
  const int y_begin = std::max(vy0, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
  const int y_end = std::min(vy1, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
  const float x_lo = std::floor(*std::min_element(xs, xs + 4)), x_hi = std::ceil(*std::max_element(xs, xs + 4));

  // Sharp: the outermost texels of the uv part are held out to its edge, as a copy would show them.
  auto fixed = [](float texel) { return static_cast<int32_t>(std::lround(texel * 65536.0f)); };
  const float u_min = std::min(uv.u0, uv.u1) * static_cast<float>(tw), u_max = std::max(uv.u0, uv.u1) * static_cast<float>(tw);
  const float v_min = std::min(uv.v0, uv.v1) * static_cast<float>(th), v_max = std::max(uv.v0, uv.v1) * static_cast<float>(th);
  const TexelBounds bounds{fixed(u_min + 1), std::max(fixed(u_min + 1), fixed(u_max)), fixed(v_min + 1),
                           std::max(fixed(v_min + 1), fixed(v_max))};

  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  const uint32_t k[4] = {color.a, Mul255(color.r, color.a), Mul255(color.g, color.a), Mul255(color.b, color.a)};
  constexpr int kPiece = 128;
  alignas(32) uint32_t ready[kPiece + 8];  // room for the last piece of eight
  const uint32_t set_alpha = target->format->format == SDL_PIXELFORMAT_RGB888 ? 0xFF000000u : 0;

  // Texel steps along a row, the same for every row.
  const int32_t du = static_cast<int32_t>(std::lround(dsdx * su * 65536.0f));
  const int32_t dv = static_cast<int32_t>(std::lround(dtdx * sv * 65536.0f));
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
    const int32_t u = static_cast<int32_t>(std::lround((ou + s * su) * 65536.0f));
    const int32_t v = static_cast<int32_t>(std::lround((ov + t * sv) * 65536.0f));
    // In pieces small enough to stay in the first cache: filtered, tinted, then laid.
    for (int x = x_begin; x < x_end; x += kPiece) {
      const int n = std::min(kPiece, x_end - x);
      const int32_t skip = x - x_begin;
      if (UseAvx2()) {
        SampleRowAvx2(source, u + skip * du, v + skip * dv, du, dv, edges == Edges::kSharp ? &bounds : nullptr, n, ready);
      } else if (edges == Edges::kSharp) {
        SampleRow<true>(source, u + skip * du, v + skip * dv, du, dv, bounds, n, ready);
      } else {
        SampleRow<false>(source, u + skip * du, v + skip * dv, du, dv, bounds, n, ready);
      }
      if (tinted)
        for (int i = 0; i < n; ++i) ready[i] = Tint(ready[i], k);
      OverSpan(out + x, ready, n, set_alpha);
    }
  }
}

}  // namespace sdl
