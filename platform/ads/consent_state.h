// The simulated user's consent: whether they live where consent is asked for, and what they
// answered. Like a real consent service, it keeps the answer on the device (in `remember_file`,
// when one is given), so a later run does not ask again. Safe from any thread.
#pragma once

#include <filesystem>
#include <mutex>

#include "platform/ads/consent.h"

namespace ads {

class ConsentState {
 public:
  explicit ConsentState(bool consent_region, std::filesystem::path remember_file = {});

  // Decides, from the request's debug geography or else the device's region, whether the user
  // must consent; returns the new status.
  ConsentStatus Update(const ConsentRequest& request);
  ConsentStatus status() const;   // unknown until the first update
  bool form_available() const;    // a form exists for this user (consent applies to them)
  ConsentStatus Agree();          // the user dismissed the form: required becomes obtained, and is kept
  void Forget();                  // a fresh installation: nothing answered, nothing kept

 private:
  mutable std::mutex mutex_;
  const bool consent_region_;
  const std::filesystem::path remember_file_;
  bool remembered_ = false;  // an earlier run's answer
  ConsentStatus status_ = ConsentStatus::kUnknown;
  bool form_available_ = false;
};

}  // namespace ads
