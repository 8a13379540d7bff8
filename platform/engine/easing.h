// The standard easing curves of Robert Penner, mapping progress t in 0..1 to eased progress.
#pragma once

#include <utility>

#include "platform/engine/field_codec.h"

namespace engine {

// Apart from kLinear the curves come in threes, and each out curve mirrors its in curve: out(t) =
// 1 - in(1 - t). A new entry needs a case in Evaluate, or it acts as linear, and a row in kNames,
// or scene data cannot name it.
enum class Ease {
  kLinear,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInQuart, kOutQuart, kInOutQuart,
  kInQuint, kOutQuint, kInOutQuint,
  kInSine, kOutSine, kInOutSine,
  kInExpo, kOutExpo, kInOutExpo,
  kInCirc, kOutCirc, kInOutCirc,
  kInBack, kOutBack, kInOutBack,
  kInElastic, kOutElastic, kInOutElastic,
  kInBounce, kOutBounce, kInOutBounce,
};

// The back and elastic curves pass outside 0..1 on the way, so callers must not take the result as
// a bounded fraction.
float Evaluate(Ease ease, float t);  // eased progress; t is clamped to 0..1

// Having kNames makes Ease satisfy SceneEnum, which gives it a FieldCodec that reads and writes
// these texts.
template <>
struct EnumNames<Ease> {
  // Texts are compared exactly, including case, and writing takes the first row with a matching
  // value. A curve without a row would be written as null.
  static constexpr std::pair<const char*, Ease> kNames[] = {
      {"linear", Ease::kLinear},
      {"easeInQuad", Ease::kInQuad}, {"easeOutQuad", Ease::kOutQuad}, {"easeInOutQuad", Ease::kInOutQuad},
      {"easeInCubic", Ease::kInCubic}, {"easeOutCubic", Ease::kOutCubic}, {"easeInOutCubic", Ease::kInOutCubic},
      {"easeInQuart", Ease::kInQuart}, {"easeOutQuart", Ease::kOutQuart}, {"easeInOutQuart", Ease::kInOutQuart},
      {"easeInQuint", Ease::kInQuint}, {"easeOutQuint", Ease::kOutQuint}, {"easeInOutQuint", Ease::kInOutQuint},
      {"easeInSine", Ease::kInSine}, {"easeOutSine", Ease::kOutSine}, {"easeInOutSine", Ease::kInOutSine},
      {"easeInExpo", Ease::kInExpo}, {"easeOutExpo", Ease::kOutExpo}, {"easeInOutExpo", Ease::kInOutExpo},
      {"easeInCirc", Ease::kInCirc}, {"easeOutCirc", Ease::kOutCirc}, {"easeInOutCirc", Ease::kInOutCirc},
      {"easeInBack", Ease::kInBack}, {"easeOutBack", Ease::kOutBack}, {"easeInOutBack", Ease::kInOutBack},
      {"easeInElastic", Ease::kInElastic}, {"easeOutElastic", Ease::kOutElastic},
      {"easeInOutElastic", Ease::kInOutElastic},
      {"easeInBounce", Ease::kInBounce}, {"easeOutBounce", Ease::kOutBounce}, {"easeInOutBounce", Ease::kInOutBounce},
  };
};

}  // namespace engine
