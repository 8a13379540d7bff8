// A full-screen ad of the simulated network. Its show is answered on the network's thread with
// the outcomes configured at that moment.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/full_screen_ad.h"
#include "platform/ads/sim_core.h"

namespace ads {

class SimFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<SimFullScreenAd> {
 public:
  // An ad that filled a load of placement for unit; `serial` tells it apart in its response.
  SimFullScreenAd(std::weak_ptr<SimCore> core, Placement placement, std::string unit, uint64_t serial);

  Placement placement() const override { return placement_; }
  const std::string& unit() const override { return unit_; }
  std::string ResponseInfo() const override { return response_; }
  bool CanShow() const override;
  void SetEvents(FullScreenEvents events) override;
  void Show(RewardCallback earned = {}) override;
  void Destroy() override;

 private:
  // On the network's thread: the show's callbacks, in the order a phone would give them.
  void AnswerShow(SimCore& core, bool already_shown, const RewardCallback& earned);
  // On the network's thread: the ad leaves the screen, paying first when it was earned.
  void Finish(SimCore& core, bool pays, const RewardCallback& earned);
  bool Live() const;  // not destroyed: the next handler may start

  const std::weak_ptr<SimCore> core_;
  const Placement placement_;
  const std::string unit_;
  const std::string response_;
  mutable std::mutex mutex_;
  FullScreenEvents events_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace ads
