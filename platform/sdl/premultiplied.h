// Premultiplied ARGB8888 pixels laid over a target, four at a time with SSE2 where the CPU has
// it. Every path rounds the same way, so a pixel looks the same whichever drew it.
#pragma once

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/wide_pixel.h"

namespace sdl {

// The premultiplied colour s laid over d. Dividing by 256 instead of 255 is out by at most one
// step and never overflows, as no premultiplied channel exceeds its alpha.
inline uint32_t Over(uint32_t s, uint32_t d) {
  const uint32_t keep = 256 - (s >> 24);
  const uint32_t rb = (((d & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
  const uint32_t ag = (((d >> 8) & 0x00FF00FFu) * keep) & 0xFF00FF00u;
  return s + (rb | ag);
}

// Tinted by the premultiplied factors k (alpha, red, green, blue); colour kept within alpha.
inline uint32_t Tint(uint32_t p, const uint32_t k[4]) {
  const uint32_t a = Mul255(p >> 24, k[0]);
  uint32_t out = a << 24;
  for (int i = 0; i < 3; ++i) {
    const int shift = 16 - 8 * i;
    out |= std::min(a, Mul255((p >> shift) & 0xFF, k[i + 1])) << shift;
  }
  return out;
}

// Asks for the cache lines of n target pixels a few rows before they are drawn: a sprite's
// rows lie a whole target row apart, a stride the hardware does not guess.
inline void PrefetchPixels(const uint32_t* first, int n) {
  for (int i = 0; i < n; i += 16) __builtin_prefetch(first + i, 1);
  if (n > 0) __builtin_prefetch(first + n - 1, 1);
}
inline constexpr int kPrefetchRows = 3;

// n pixels of src laid over dst; set_alpha is ORed into every written pixel (0xFF000000 for a
// target without alpha, whose top byte must stay opaque).
inline void OverSpan(uint32_t* dst, const uint32_t* src, int n, uint32_t set_alpha) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i set = _mm_set1_epi32(static_cast<int>(set_alpha)), k256 = _mm_set1_epi16(256);
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), zero));
    if (clear == 0xFFFF) continue;  // nothing to lay (clear pixels are all zero once premultiplied)
    __m128i* d = reinterpret_cast<__m128i*>(dst + i);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xFFFF) {
      _mm_storeu_si128(d, _mm_or_si128(s, set));
      continue;
    }
    const __m128i t = _mm_loadu_si128(d);
    __m128i lo = _mm_unpacklo_epi8(t, zero), hi = _mm_unpackhi_epi8(t, zero);
    const __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    const __m128i keep_lo = _mm_sub_epi16(k256, _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xFF), 0xFF));
    const __m128i keep_hi = _mm_sub_epi16(k256, _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xFF), 0xFF));
    lo = _mm_srli_epi16(_mm_mullo_epi16(lo, keep_lo), 8);
    hi = _mm_srli_epi16(_mm_mullo_epi16(hi, keep_hi), 8);
    _mm_storeu_si128(d, _mm_or_si128(_mm_add_epi8(_mm_packus_epi16(lo, hi), s), set));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t s = src[i];
    if (s >> 24 == 0) continue;
    dst[i] = (s >> 24 == 255 ? s : Over(s, dst[i])) | set_alpha;
  }
}

// The 2 x 2 texels whose top-left is at `at` (rows `pitch` apart) filtered with weights wu
// across and wv down, in 0..255; 0 when all four are clear.
inline uint32_t Bilinear(const uint32_t* at, int pitch, uint32_t wu, uint32_t wv) {
  const uint32_t p = at[0], q = at[1], r = at[pitch], s = at[pitch + 1];
  if ((p | q | r | s) == 0) return 0;
  return Narrow(Lerp(Lerp(Widen(p), Widen(q), wu), Lerp(Widen(r), Widen(s), wu), wv));
}

}  // namespace sdl
