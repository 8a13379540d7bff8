// The game's random numbers: one seeded generator whose sequence is the same on every run and
// every platform for a given seed, so a seed from a bug report replays the same game.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint32_t seed);                  // starts the sequence for `seed`
  int Range(int min, int max_exclusive);           // uniform in [min, max_exclusive); min when max <= min
  float Range(float min, float max_inclusive);     // uniform in [min, max_inclusive]; min when max <= min
  float Value();                                   // uniform in [0, 1], both ends included
  void Reseed(uint32_t seed);                      // restarts the sequence as if newly made with `seed`

 private:
  // The standard fixes mt19937's output, but not its distributions' algorithms, so the
  // mapping to ranges is done here by hand.
  std::mt19937 engine_;
};

}  // namespace engine
