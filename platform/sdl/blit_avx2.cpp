/*
 * Filters and blends rows of premultiplied pixels eight at a time, and holds the switch that says
 * whether these loops may run. SampleRowAvx2 turns 16.16 texel coordinates into filtered pixels,
 * and OverSpanAvx2 lays a row of such pixels over the target through Over8. Neither checks the CPU
 * itself, so UseAvx2 has to be asked before calling them. Builds for other processors get empty
 * bodies and a switch that stays off.
 */
#include "platform/sdl/blit_avx2.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Turns AVX2 on for one function at a time, so unmarked code such as CpuHasAvx2 can still run on a
// CPU without it. A new helper that uses these intrinsics needs the mark too.
#define ICECREAM_AVX2 __attribute__((target("avx2")))
#endif

namespace sdl {

#if defined(ICECREAM_AVX2)

namespace {

// Eight premultiplied pixels s laid over the eight at d (as Over4 does four).
ICECREAM_AVX2 inline void Over8(uint32_t* d, __m256i s, __m256i set) {
  const __m256i zero = _mm256_setzero_si256(), alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i a = _mm256_and_si256(s, alpha);
  __m256i* to = reinterpret_cast<__m256i*>(d);
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alpha)) == -1) {
    _mm256_storeu_si256(to, _mm256_or_si256(s, set));
    return;
  }
  // A premultiplied pixel of alpha 0 carries no colour either, so there is nothing to add.
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) return;
  const __m256i k256 = _mm256_set1_epi16(256), t = _mm256_loadu_si256(to);
  __m256i lo = _mm256_unpacklo_epi8(t, zero), hi = _mm256_unpackhi_epi8(t, zero);
  const __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
  // The shuffles copy each pixel's alpha over its four channels, and the target keeps 256 - alpha
  // parts in 256: a channel of 200 under alpha 128 becomes 200 * 128 >> 8 = 100 before s is added.
  // Alpha 0 keeps all 256 parts, which the masked lanes of OverSpanAvx2 rely on.
  const __m256i keep_lo = _mm256_sub_epi16(k256, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(slo, 0xFF), 0xFF));
  const __m256i keep_hi = _mm256_sub_epi16(k256, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(shi, 0xFF), 0xFF));
  lo = _mm256_srli_epi16(_mm256_mullo_epi16(lo, keep_lo), 8);
  hi = _mm256_srli_epi16(_mm256_mullo_epi16(hi, keep_hi), 8);
  // The byte add cannot wrap while s is premultiplied: the kept part is at most 255 - alpha, and
  // no channel of s exceeds alpha.
  _mm256_storeu_si256(to, _mm256_or_si256(_mm256_add_epi8(_mm256_packus_epi16(lo, hi), s), set));
}

// p + (q - p) * w / 256 on 16-bit channels, rounded as Lerp rounds.
ICECREAM_AVX2 inline __m256i Lerp16(__m256i p, __m256i q, __m256i w) {
  const __m256i k256 = _mm256_set1_epi16(256);
  // The sum peaks at 255 * 256 = 65280, which fits 16 bits only as unsigned, hence the logical
  // shift. The fraction is dropped: p = 10, q = 21, w = 128 gives 3968 >> 8 = 15.
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(p, _mm256_sub_epi16(k256, w)), _mm256_mullo_epi16(q, w)), 8);
}

// A 2 x 2 block's row for texels a and b (one 128-bit lane): [a left, b left, a right, b right].
ICECREAM_AVX2 inline __m128i PairRow(const uint32_t* a, const uint32_t* b) {
  return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
}

// Four texels filtered from their blocks' rows: lanes hold two texels each, weights alike.
ICECREAM_AVX2 inline __m256i Filter4(__m256i top, __m256i bottom, __m256i across, __m256i down) {
  const __m256i zero = _mm256_setzero_si256();
  // The low half of each lane holds the pair's left texels and the high half the right ones, so
  // this mixes columns; the last step mixes the two rows.
  const __m256i upper = Lerp16(_mm256_unpacklo_epi8(top, zero), _mm256_unpackhi_epi8(top, zero), across);
  const __m256i lower = Lerp16(_mm256_unpacklo_epi8(bottom, zero), _mm256_unpackhi_epi8(bottom, zero), across);
  return Lerp16(upper, lower, down);
}

ICECREAM_AVX2 inline __m256i Clamp(__m256i x, int32_t lo, int32_t hi) {
  return _mm256_min_epi32(_mm256_max_epi32(x, _mm256_set1_epi32(lo)), _mm256_set1_epi32(hi));
}

}  // namespace

namespace {
bool CpuHasAvx2() {
  __builtin_cpu_init();  // also from static initialisers, before main
  return __builtin_cpu_supports("avx2") != 0;
}
}  // namespace

// Reads as false until this initialiser has run, so earlier static initialisers get the narrower
// loops.
bool g_avx2 = CpuHasAvx2();
void SetAvx2(bool on) { g_avx2 = on && CpuHasAvx2(); }

ICECREAM_AVX2 void OverSpanAvx2(uint32_t* dst, const uint32_t* src, int n, uint32_t set_alpha) {
  const __m256i set = _mm256_set1_epi32(static_cast<int>(set_alpha));
  int i = 0;
  for (; i + 8 <= n; i += 8) Over8(dst + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), set);
  if (i < n) {
    // The last few as the last eight, those already laid masked clear (which leaves them as they are).
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // With n = 11, three pixels are left: lanes 5 to 7 stay, and lanes 0 to 4 (pixels 3 to 7,
    // already laid) are cleared whole, colour included, since Over8 adds colour whatever the
    // alpha. Reaching back to n - 8 is why n must be at least 8.
    const __m256i keep = _mm256_cmpgt_epi32(lane, _mm256_set1_epi32(7 - (n - i)));
    Over8(dst + n - 8, _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + n - 8)), keep), set);
  }
}

ICECREAM_AVX2 void SampleRowAvx2(const BlitSource& source, int32_t u, int32_t v, int32_t du, int32_t dv,
                                 const TexelBounds* sharp, int n, uint32_t* out) {
  const uint32_t* texels = source.texels.data();
  const int pitch = source.pitch();
  const __m256i zero = _mm256_setzero_si256(), byte = _mm256_set1_epi32(0xFF);
  const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(step, _mm256_set1_epi32(du)));
  __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(step, _mm256_set1_epi32(dv)));
  const __m256i step_u = _mm256_set1_epi32(8 * du), step_v = _mm256_set1_epi32(8 * dv);
  const __m256i pitches = _mm256_set1_epi32(pitch);
  for (int i = 0; i < n; i += 8, uu = _mm256_add_epi32(uu, step_u), vv = _mm256_add_epi32(vv, step_v)) {
    __m256i cu = uu, cv = vv;
    // For a whole picture u_lo is 1.0, the first column inside the rim with weight 0, so no clear
    // rim texel is mixed in at the edge.
    if (sharp) cu = Clamp(uu, sharp->u_lo, sharp->u_hi), cv = Clamp(vv, sharp->v_lo, sharp->v_hi);
    // The arithmetic shift rounds negative coordinates down. Stopping at w and h keeps the block's
    // second column and row, one further on, inside the rim.
    const __m256i iu = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(cu, 16), zero), _mm256_set1_epi32(source.w));
    const __m256i iv = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(cv, 16), zero), _mm256_set1_epi32(source.h));
    alignas(32) int32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_add_epi32(iu, _mm256_mullo_epi32(iv, pitches)));
    // Texels 0, 1 | 4, 5 in one register and 2, 3 | 6, 7 in the other: the lanes packs and
    // unpacks work within, so the weights and the result line up without crossing lanes.
    const uint32_t* p[8];
    for (int k = 0; k < 8; ++k) p[k] = texels + at[k];
    const __m256i top_a = _mm256_set_m128i(PairRow(p[4], p[5]), PairRow(p[0], p[1]));
    const __m256i top_b = _mm256_set_m128i(PairRow(p[6], p[7]), PairRow(p[2], p[3]));
    const __m256i bottom_a = _mm256_set_m128i(PairRow(p[4] + pitch, p[5] + pitch), PairRow(p[0] + pitch, p[1] + pitch));
    const __m256i bottom_b = _mm256_set_m128i(PairRow(p[6] + pitch, p[7] + pitch), PairRow(p[2] + pitch, p[3] + pitch));
    __m256i* to = reinterpret_cast<__m256i*>(out + i);
    const __m256i any = _mm256_or_si256(_mm256_or_si256(top_a, top_b), _mm256_or_si256(bottom_a, bottom_b));
    if (_mm256_testz_si256(any, any)) {  // around the shape: nothing to filter
      _mm256_storeu_si256(to, zero);
      continue;
    }
    // The top eight bits of the fraction are the weight: 2.5 is 0x28000, giving texel 2 and weight
    // 128. The unpacks below repeat each weight over its texel's four channels, in the same texel
    // order as top_a and top_b.
    const __m256i weights = _mm256_packs_epi32(_mm256_and_si256(_mm256_srli_epi32(cu, 8), byte),
                                               _mm256_and_si256(_mm256_srli_epi32(cv, 8), byte));
    const __m256i across = _mm256_unpacklo_epi16(weights, weights), down = _mm256_unpackhi_epi16(weights, weights);
    const __m256i a = Filter4(top_a, bottom_a, _mm256_unpacklo_epi32(across, across), _mm256_unpacklo_epi32(down, down));
    const __m256i b = Filter4(top_b, bottom_b, _mm256_unpackhi_epi32(across, across), _mm256_unpackhi_epi32(down, down));
    _mm256_storeu_si256(to, _mm256_packus_epi16(a, b));
  }
}

#else

// Nothing here can turn the switch on, so BlitAffine never picks the empty SampleRowAvx2, which
// would leave its buffer unfilled.
bool g_avx2 = false;
void SetAvx2(bool) {}
void OverSpanAvx2(uint32_t*, const uint32_t*, int, uint32_t) {}
void SampleRowAvx2(const BlitSource&, int32_t, int32_t, int32_t, int32_t, const TexelBounds*, int, uint32_t*) {}

#endif

}  // namespace sdl
