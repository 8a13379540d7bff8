// The blitters' inner loops eight pixels at a time, for CPUs with AVX2 (asked once at run time);
// they round exactly as the four-at-a-time loops do, so a frame looks the same on any CPU.
#pragma once

#include <cstdint>

#include "platform/sdl/blit_source.h"

namespace sdl {

// Whether the eight-wide loops run: on CPUs with AVX2, unless turned off (tests try both ways).
extern bool g_avx2;
inline bool UseAvx2() { return g_avx2; }
void SetAvx2(bool on);  // on only where the CPU has it

// OverSpan for n >= 8.
void OverSpanAvx2(uint32_t* dst, const uint32_t* src, int n, uint32_t set_alpha);

// Texel coordinates are kept within these (16.16, rimmed picture) for sharp edges.
struct TexelBounds {
  int32_t u_lo, u_hi, v_lo, v_hi;
};

// n texels filtered along a row from (u, v) in steps of (du, dv), 16.16 in the rimmed picture,
// held within `sharp` when given; into out, with room for n rounded up to eight.
void SampleRowAvx2(const BlitSource& source, int32_t u, int32_t v, int32_t du, int32_t dv, const TexelBounds* sharp,
                   int n, uint32_t* out);

}  // namespace sdl
