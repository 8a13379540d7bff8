#include "platform/ads/consent_state.h"

namespace ads {

ConsentStatus ConsentState::Update(const ConsentRequest& request) {
  const DebugGeography g = request.debug.geography;
  const bool applies = g == DebugGeography::kEea || (g == DebugGeography::kDisabled && consent_region_);
  std::lock_guard lock(mutex_);
  form_available_ = applies;
  if (!applies) status_ = ConsentStatus::kNotRequired;
  else if (status_ != ConsentStatus::kObtained) status_ = ConsentStatus::kRequired;
  return status_;
}

ConsentStatus ConsentState::status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

bool ConsentState::form_available() const {
  std::lock_guard lock(mutex_);
  return form_available_;
}

ConsentStatus ConsentState::Agree() {
  std::lock_guard lock(mutex_);
  if (status_ == ConsentStatus::kRequired) status_ = ConsentStatus::kObtained;
  return status_;
}

}  // namespace ads
