#include "platform/engine/random.h"

#include <algorithm>

namespace engine {

Random::Random(uint32_t seed) : engine_(seed) {}

void Random::Reseed(uint32_t seed) { engine_.seed(seed); }

int Random::Range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  // Width computed in 64 bits: INT_MIN..INT_MAX would overflow int.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max_exclusive) - min);
  // Rejection sampling keeps every value equally likely: drop the 2^32 % span lowest draws so
  // the rest cover each residue the same number of times.
  const uint32_t reject_below = (0u - span) % span;
  uint32_t draw;
  do {
    draw = static_cast<uint32_t>(engine_());
  } while (draw < reject_below);
  return static_cast<int>(static_cast<int64_t>(min) + draw % span);
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets 1.0 come up too.
  constexpr uint32_t kMax = (1u << 24) - 1;
  return static_cast<float>(static_cast<uint32_t>(engine_()) >> 8) / static_cast<float>(kMax);
}

float Random::Range(float min, float max_inclusive) {
  if (!(max_inclusive > min)) return min;  // also catches NaN
  const float v = min + (max_inclusive - min) * Value();
  return std::clamp(v, min, max_inclusive);  // rounding may step just past max
}

}  // namespace engine
