// The simulated user's consent: whether they live where consent is asked for, and what they
// answered. Safe from any thread.
#pragma once

#include <mutex>

#include "platform/ads/consent.h"

namespace ads {

class ConsentState {
 public:
  explicit ConsentState(bool consent_region) : consent_region_(consent_region) {}

  // Decides, from the request's debug geography or else the device's region, whether the user
  // must consent; returns the new status.
  ConsentStatus Update(const ConsentRequest& request);
  ConsentStatus status() const;   // unknown until the first update
  bool form_available() const;    // a form exists for this user (consent applies to them)
  ConsentStatus Agree();          // the user dismissed the form: required becomes obtained

 private:
  mutable std::mutex mutex_;
  const bool consent_region_;
  ConsentStatus status_ = ConsentStatus::kUnknown;
  bool form_available_ = false;
};

}  // namespace ads
