/*
 * Turns linear progress into eased progress with one closed formula per curve. Nothing is stored
 * between calls, so the result depends only on the two arguments. Evaluate clamps t first and then
 * picks the formula, and the bounce curves share OutBounce as their common building block.
 */
#include "platform/engine/easing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math.h"

namespace engine {
namespace {

// Four parabolas of equal steepness, each moved to its own low point and raised so that neighbours
// meet at 1. At t = 1 / 2.75 the first gives 7.5625 * t * t = 1, and the second starts at 0.25 +
// 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  // The comma makes the shift of t happen before the parabola reads it.
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Multiplies t * 10 inside the sine, so one full wave takes 3 / 10 = 0.3 of the progress.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

}  // namespace

float Evaluate(Ease ease, float t) {
  // Keeps the formulas in their domain: at t = 1.1 the root in kInCirc would be taken of a
  // negative number.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kInQuad: return t * t;
    case Ease::kOutQuad: return 1 - (1 - t) * (1 - t);
    // In-out curves join two halves at t = 0.5, where both sides must agree: 2 * 0.25 = 0.5 and 1
    // - 1 / 2 = 0.5.
    case Ease::kInOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::kInCubic: return t * t * t;
    case Ease::kOutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::kInOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::kInQuart: return t * t * t * t;
    case Ease::kOutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::kInOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::kInQuint: return t * t * t * t * t;
    case Ease::kOutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::kInOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::kInSine: return 1 - std::cos(t * kPi / 2);
    case Ease::kOutSine: return std::sin(t * kPi / 2);
    case Ease::kInOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // The power alone would start at 2^-10, about 0.001, so the exact 0 is returned by hand.
    case Ease::kInExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::kOutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::kInOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::kInCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::kOutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::kInOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    // For small t the squared term wins and the result dips below 0: t = 0.5 gives about -0.088.
    case Ease::kInBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::kOutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
    case Ease::kInOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::kInElastic:
      // Without this, t = 0 would give about -0.0005 instead of 0.
      if (t == 0 || t == 1) return t;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
    case Ease::kOutElastic:
      if (t == 0 || t == 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
    case Ease::kInOutElastic:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;
    case Ease::kInBounce: return 1 - OutBounce(1 - t);
    case Ease::kOutBounce: return OutBounce(t);
    case Ease::kInOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumeration, which then acts as linear.
  return t;
}

}  // namespace engine
