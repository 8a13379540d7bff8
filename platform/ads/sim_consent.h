// The simulated network's consent service and its form. Answers come on the network's thread.
// The simulated user agrees to whatever form is shown to them.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ads/consent.h"
#include "platform/ads/sim_core.h"

namespace ads {

class SimConsent final : public ConsentService {
 public:
  explicit SimConsent(std::weak_ptr<SimCore> core) : core_(std::move(core)) {}

  void RequestInfoUpdate(const ConsentRequest& request, ConsentDone done) override;
  bool IsFormAvailable() const override;
  void LoadForm(FormLoaded done) override;
  ConsentStatus status() const override;

 private:
  const std::weak_ptr<SimCore> core_;
};

class SimConsentForm final : public ConsentForm {
 public:
  explicit SimConsentForm(std::weak_ptr<SimCore> core) : core_(std::move(core)) {}
  void Show(ConsentDone done) override;

 private:
  const std::weak_ptr<SimCore> core_;
};

// "unknown", "not_required", "required" or "obtained".
std::string_view ConsentStatusName(ConsentStatus status);

}  // namespace ads
