/*
 * Holds one consent status behind a mutex and carries the user's answer between runs in a one-line
 * file. The constructor reads that file, but the answer reaches the status only when Update runs.
 * Agree moves the status on and writes the file; Forget resets both.
 */
#include "platform/ads/consent_state.h"

#include <fstream>
#include <string>

namespace ads {
namespace {

constexpr const char* kObtainedMark = "obtained";

}  // namespace

ConsentState::ConsentState(bool consent_region, std::filesystem::path remember_file)
    : consent_region_(consent_region), remember_file_(std::move(remember_file)) {
  if (remember_file_.empty()) return;
  // A missing or unreadable file fails the stream, which counts as no earlier answer.
  std::ifstream in(remember_file_);
  std::string mark;
  remembered_ = in && std::getline(in, mark) && mark == kObtainedMark;
}

ConsentStatus ConsentState::Update(const ConsentRequest& request) {
  const DebugGeography g = request.debug.geography;
  // A debug geography outranks the region: kNotEea gives false even when consent_region_ is true.
  const bool applies = g == DebugGeography::kEea || (g == DebugGeography::kDisabled && consent_region_);
  std::lock_guard lock(mutex_);
  form_available_ = applies;
  if (!applies) status_ = ConsentStatus::kNotRequired;
  else if (status_ != ConsentStatus::kObtained) status_ = remembered_ ? ConsentStatus::kObtained : ConsentStatus::kRequired;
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
  // Only a required consent can become obtained; in any other state nothing changes and no file is
  // written.
  if (status_ != ConsentStatus::kRequired) return status_;
  status_ = ConsentStatus::kObtained;
  remembered_ = true;
  // Kept on a best-effort basis: a folder that cannot be written only means asking again next run.
  if (!remember_file_.empty()) std::ofstream(remember_file_) << kObtainedMark << "\n";
  return status_;
}

void ConsentState::Forget() {
  std::lock_guard lock(mutex_);
  status_ = ConsentStatus::kUnknown;
  form_available_ = false;
  remembered_ = false;
  // The error_code overload keeps a failed removal from throwing.
  std::error_code ignored;
  if (!remember_file_.empty()) std::filesystem::remove(remember_file_, ignored);
}

}  // namespace ads
