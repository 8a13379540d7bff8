/*
 * Answers consent calls out of the core that the simulated network shares. A request writes its
 * diary line at once and queues a job; on the worker thread the job reads or changes the core's
 * consent state, writes the answer's line and then calls the handler. Once the core has gone,
 * requests return without calling back and the status reads as unknown.
 */
#include "platform/ads/sim_consent.h"

#include <utility>

namespace ads {
namespace {

constexpr std::string_view kConsent = "consent";

}  // namespace

std::string_view ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::kUnknown: return "unknown";
    case ConsentStatus::kNotRequired: return "not_required";
    case ConsentStatus::kRequired: return "required";
    case ConsentStatus::kObtained: return "obtained";
  }
  return "unknown";
}

void SimConsent::RequestInfoUpdate(const ConsentRequest& request, ConsentDone done) {
  auto core = core_.lock();
  if (!core) return;
  core->Record(kConsent, "", "update", request.under_age_of_consent ? "under_age_of_consent" : "");
  // The job holds a raw pointer because the core owns the queue: a shared_ptr here would let the
  // core keep itself alive. ~SimCore stops the worker before its parts go, so raw stays valid
  // while the job runs.
  core->worker.Schedule([raw = core.get(), request, done = std::move(done)] {
    const ConsentStatus status = raw->consent.Update(request);
    raw->Record(kConsent, "", "updated", std::string(ConsentStatusName(status)));
    if (done) done(std::nullopt);
  });
}

bool SimConsent::IsFormAvailable() const {
  auto core = core_.lock();
  return core && core->consent.form_available();
}

void SimConsent::LoadForm(FormLoaded done) {
  auto core = core_.lock();
  if (!core) return;
  core->Record(kConsent, "", "load_form");
  core->worker.Schedule([raw = core.get(), weak = core_, done = std::move(done)] {
    // Asked when the job runs, so a LoadForm straight after RequestInfoUpdate sees the update's
    // result: with the same delay both fall due together, and the lower serial runs first.
    if (!raw->consent.form_available()) {
      const AdError error{ErrorCode::kNoForm, "no consent form applies to this user"};
      raw->Record(kConsent, "", "failed_to_load_form", error.message);
      if (done) done(nullptr, error);
      return;
    }
    raw->Record(kConsent, "", "form_loaded");
    if (done) done(std::make_shared<SimConsentForm>(weak), std::nullopt);
  });
}

ConsentStatus SimConsent::status() const {
  auto core = core_.lock();
  return core ? core->consent.status() : ConsentStatus::kUnknown;
}

void SimConsentForm::Show(ConsentDone done) {
  auto core = core_.lock();
  if (!core) return;
  core->Record(kConsent, "", "show_form");
  core->worker.Schedule([raw = core.get(), done = std::move(done)] {
    const ConsentStatus status = raw->consent.Agree();
    raw->Record(kConsent, "", "form_dismissed", std::string(ConsentStatusName(status)));
    if (done) done(std::nullopt);
  });
}

}  // namespace ads
