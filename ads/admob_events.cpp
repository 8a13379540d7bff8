#include "ads/admob_events.h"

namespace game {
namespace {

constexpr const char* kTiers[] = {"H", "M", "L"};

// One placement's run of values: its steps, each for the three tiers, step by step.
struct StepRun {
  int first;
  const char* placement;
  std::initializer_list<const char*> steps;
};

std::string Name(const char* placement, const char* step, int tier) {
  return std::string("Admob_") + placement + "_" + step + "_" + kTiers[tier] + "_Ecpm";
}

}  // namespace

std::string AdmobEventName(AdmobEvents event) {
  const int v = static_cast<int>(event);
  if (v == 0) return "AdmobInitializing";
  if (v == 1) return "AdmobInitialized";
  static const StepRun kRuns[] = {
      {2, "iAd", {"LoadRequest", "ShowCall", "WillDisplay", "Displayed", "NoInventery", "Closed", "Loaded"}},
      {23, "AB", {"LoadRequest", "ShowCall", "Loaded", "Displayed", "NoInventory"}},
      {38, "MB", {"LoadRequest", "ShowCall", "Loaded", "Displayed", "NoInventory"}},
      {53, "rAd", {"LoadRequest", "ShowCall", "WillDisplay", "Displayed", "NoInventery", "Closed", "Loaded", ""}},
      {77, "riAd", {"LoadRequest", "ShowCall", "NoInventery"}},
  };
  for (const StepRun& run : kRuns) {
    const int offset = v - run.first;
    if (offset < 0 || offset >= static_cast<int>(run.steps.size()) * 3) continue;
    const char* step = run.steps.begin()[offset / 3];
    return *step ? Name(run.placement, step, offset % 3) : "";  // the reward steps have no name
  }
  // 86 to 94 run tier by tier: displayed, closed and the unnamed reward for H, then M, then L.
  if (v >= 86 && v < kAdmobEventCount) {
    const int offset = v - 86;
    static const char* const kSteps[] = {"Displayed", "Closed", ""};
    const char* step = kSteps[offset % 3];
    return *step ? Name("riAd", step, offset / 3) : "";
  }
  return "";
}

}  // namespace game
