/*
 * Turns the ad enums and the request marks into fixed words, holding no state.
 */
#include "platform/ads/ad_types.h"

namespace ads {

std::string_view BannerSizeName(BannerSize size) {
  return size == BannerSize::kMediumRectangle ? "medium_rectangle" : "standard";
}

std::string_view ScreenPositionName(ScreenPosition position) {
  switch (position) {
    case ScreenPosition::kTop: return "top";
    case ScreenPosition::kBottom: return "bottom";
    case ScreenPosition::kTopLeft: return "top_left";
    case ScreenPosition::kTopRight: return "top_right";
    case ScreenPosition::kBottomLeft: return "bottom_left";
    case ScreenPosition::kBottomRight: return "bottom_right";
    case ScreenPosition::kCenter: return "center";
  }
  // Reached only by a value outside the enum, since each enumerator returns above.
  return "unknown";
}

std::string RequestMarks(const RequestConfiguration& config) {
  std::string marks;
  if (config.child_directed) marks = "child_directed";
  // The separator goes in only after an earlier mark, so this mark alone comes out with no leading
  // comma.
  if (config.non_personalized) marks += std::string(marks.empty() ? "" : ", ") + "non_personalized";
  return marks;
}

}  // namespace ads
