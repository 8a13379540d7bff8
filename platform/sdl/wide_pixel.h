// Integer pixel arithmetic on ARGB8888 with every channel widened to 16 bits of a 64-bit word,
// so one multiply filters or blends all four channels at once.
#pragma once

#include <cstdint>

namespace sdl {

inline constexpr uint64_t kWideChannels = 0x00FF00FF00FF00FFull;

// 0xAARRGGBB to 0x00AA00RR00GG00BB and back.
inline uint64_t Widen(uint32_t p) {
  uint64_t x = p;
  x = (x | x << 16) & 0x0000FFFF0000FFFFull;
  return (x | x << 8) & kWideChannels;
}
inline uint32_t Narrow(uint64_t x) {
  x &= kWideChannels;
  x = (x | x >> 8) & 0x0000FFFF0000FFFFull;
  return static_cast<uint32_t>(x | x >> 16);
}

// All four channels at once: p + (q - p) * w / 256, w in 0..255.
inline uint64_t Lerp(uint64_t p, uint64_t q, uint64_t w) { return ((p * (256 - w) + q * w) >> 8) & kWideChannels; }

// x * k / 255, rounded, for x and k in 0..255.
inline uint32_t Mul255(uint32_t x, uint32_t k) {
  const uint32_t t = x * k + 128;
  return (t + (t >> 8)) >> 8;
}

// A straight-alpha pixel premultiplied, widened.
inline uint64_t WidePremultiplied(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255) return Widen(p);
  return Widen(a << 24 | Mul255((p >> 16) & 0xFF, a) << 16 | Mul255((p >> 8) & 0xFF, a) << 8 | Mul255(p & 0xFF, a));
}

}  // namespace sdl
