// A banner view of the simulated network. A load is answered on the network's thread; the first
// time a filled banner is on screen it reports its impression and what it earned.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/banner_view.h"
#include "platform/ads/sim_core.h"

namespace ads {

class SimBannerView final : public BannerView, public std::enable_shared_from_this<SimBannerView> {
 public:
  SimBannerView(std::weak_ptr<SimCore> core, std::string unit, BannerSize size, ScreenPosition position);

  const std::string& unit() const override { return unit_; }
  BannerSize size() const override { return size_; }
  std::string ResponseInfo() const override;
  void SetEvents(BannerEvents events) override;
  void Load() override;
  void Show() override;
  void Hide() override;
  void SetPosition(ScreenPosition position) override;
  void Destroy() override;

 private:
  void AnswerLoad(SimCore& core, uint64_t serial);  // on the network's thread
  void Impression(SimCore& core);                   // on the network's thread, once per filled ad
  std::shared_ptr<SimCore> CoreIfLive() const;      // the network, unless it or this view is gone

  const std::weak_ptr<SimCore> core_;
  const std::string unit_;
  const BannerSize size_;
  mutable std::mutex mutex_;
  BannerEvents events_;
  std::string response_;
  uint64_t loads_ = 0;
  void PutOnScreen(SimCore& core);                  // shows it over the game when visible and filled
  ScreenPosition position_;
  bool filled_ = false;
  bool visible_ = false;
  bool impressed_ = false;
  bool destroyed_ = false;
};

}  // namespace ads
