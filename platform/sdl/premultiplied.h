// Premultiplied ARGB8888 pixels laid over a target, four at a time with SSE2 where the CPU has
// it. Every path rounds the same way, so a pixel looks the same whichever drew it.
#pragma once

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/blit_avx2.h"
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

#if defined(__SSE2__)
// Four premultiplied pixels s laid over the four at d.
inline void Over4(__m128i* d, __m128i s, __m128i set) {
  const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i a = _mm_and_si128(s, alpha);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) {  // opaque: a plain copy
    _mm_storeu_si128(d, _mm_or_si128(s, set));
    return;
  }
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) return;  // clear pixels are all zero
  const __m128i k256 = _mm_set1_epi16(256), t = _mm_loadu_si128(d);
  __m128i lo = _mm_unpacklo_epi8(t, zero), hi = _mm_unpackhi_epi8(t, zero);
  const __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
  const __m128i keep_lo = _mm_sub_epi16(k256, _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xFF), 0xFF));
  const __m128i keep_hi = _mm_sub_epi16(k256, _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xFF), 0xFF));
  lo = _mm_srli_epi16(_mm_mullo_epi16(lo, keep_lo), 8);
  hi = _mm_srli_epi16(_mm_mullo_epi16(hi, keep_hi), 8);
  _mm_storeu_si128(d, _mm_or_si128(_mm_add_epi8(_mm_packus_epi16(lo, hi), s), set));
}
#endif

// n pixels of src laid over dst; set_alpha is ORed into every written pixel (0xFF000000 for a
// target without alpha, whose top byte must stay opaque).
inline void OverSpan(uint32_t* dst, const uint32_t* src, int n, uint32_t set_alpha) {
  if (n >= 8 && UseAvx2()) return OverSpanAvx2(dst, src, n, set_alpha);
  int i = 0;
#if defined(__SSE2__)
  if (n >= 4) {
    const __m128i set = _mm_set1_epi32(static_cast<int>(set_alpha));
    for (; i + 4 <= n; i += 4)
      Over4(reinterpret_cast<__m128i*>(dst + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), set);
    if (i < n) {
      // The last few as the last four, those already laid masked clear (which leaves them as they are).
      const int done = 4 - (n - i);
      alignas(16) static constexpr uint32_t kKeep[4][4] = {
          {~0u, ~0u, ~0u, ~0u}, {0, ~0u, ~0u, ~0u}, {0, 0, ~0u, ~0u}, {0, 0, 0, ~0u}};
      const __m128i s = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + n - 4)),
                                      _mm_load_si128(reinterpret_cast<const __m128i*>(kKeep[done])));
      Over4(reinterpret_cast<__m128i*>(dst + n - 4), s, set);
    }
    return;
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
