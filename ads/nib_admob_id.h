// The ad-unit identifiers of one build (the publisher's own, or the ad network's test units),
// filled in the scene data.
#pragma once

#include <string>

#include "platform/engine/class_info.h"

namespace game {

struct NibADMobID {
  std::string AdmobAPPID;  // not read by the manager
  std::string Intersitial;
  std::string SmallBanner_1_Medium_Ecpm, Small_banners_1_Low_Ecpm;
  std::string SmallBanner_2_Medium_Ecpm, Small_banners_2_Low_Ecpm;
  std::string MediumBanner_Medium_Ecpm, MediumBanner_Low_Ecpm;
  std::string RewardedVideo, RewardedInt;
  static const engine::RecordInfo& Record();
};

}  // namespace game
