// The small values that pass between the game and the ads SDK: errors, earnings, rewards,
// banner sizes and places on screen, and what start-up reports of each ad source.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ads {

enum class ErrorCode { kInternal, kInvalidRequest, kNoFill, kShowFailed, kAlreadyShown, kNoForm };

struct AdError {
  ErrorCode code = ErrorCode::kInternal;
  std::string message;
};

// What one impression earned the publisher.
struct AdValue {
  int64_t micros = 0;
  std::string currency;
};

// What the user earned by watching a rewarded advertisement.
struct Reward {
  std::string type;
  int amount = 0;
};

enum class BannerSize { kStandard, kMediumRectangle };  // a thin strip; the 300 by 250 box

enum class ScreenPosition { kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kCenter };

enum class AdapterState { kNotReady, kReady };

struct AdapterStatus {
  AdapterState state = AdapterState::kNotReady;
  std::string description;
};

// How every later ad request is marked. A game for small children asks for ads meant for
// children and never for ads chosen from what is known about the user.
struct RequestConfiguration {
  bool child_directed = false;    // treat the user as a child
  bool non_personalized = false;  // no ads chosen from the user's data
};

// "child_directed, non_personalized", the marks that are set, for the diary.
std::string RequestMarks(const RequestConfiguration& config);

// Start-up's report: one entry per ad source, keyed by its adapter class name.
using AdapterStatusMap = std::map<std::string, AdapterStatus>;

// "standard" or "medium_rectangle".
std::string_view BannerSizeName(BannerSize size);
// "top", "bottom", "top_left", "top_right", "bottom_left", "bottom_right" or "center".
std::string_view ScreenPositionName(ScreenPosition position);

}  // namespace ads
