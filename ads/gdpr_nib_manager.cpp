/*
 * Asks the consent service at start whether a form is needed and, if so, shows it behind the
 * parental gate. The steps form a chain: information update, form load, gate, showing, then one
 * more load. Each answer is posted through main_, which has to be set before the first request
 * because the callbacks copy it. An error is logged and ends the chain.
 */
#include "ads/gdpr_nib_manager.h"

#include "ads/parental_gate.h"
#include "platform/ads/ads_sdk.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace game {

// Null when the world has no ads SDK, so callers test the result before using it.
ads::ConsentService* GDPR_NibManager::consent() const {
  ads::AdsSdk* sdk = world().ads_sdk();
  return sdk ? &sdk->consent() : nullptr;
}

void GDPR_NibManager::OnStart() {
  ads::AdsSdk* sdk = world().ads_sdk();
  if (!sdk) return;
  main_ = MainThreadHandoff<GDPR_NibManager>(&sdk->main_thread(), this, alive_);
  ads::ConsentRequest request;
  request.debug.geography = ads::DebugGeography::kEea;
  request.under_age_of_consent = true;  // a game made for small children
  // Every answer of the consent service comes on its thread and is applied on the main thread.
  sdk->consent().RequestInfoUpdate(request, [main = main_](std::optional<ads::AdError> error) {
    main.Post([error](GDPR_NibManager& m) { m.OnConsentInfoUpdated(error); });
  });
}

void GDPR_NibManager::OnConsentInfoUpdated(std::optional<ads::AdError> error) {
  if (error) return engine::Log::Error("consent: " + error->message);
  if (consent() && consent()->IsFormAvailable()) LoadConsentForm();
}

void GDPR_NibManager::LoadConsentForm() {
  if (ads::ConsentService* service = consent())
    service->LoadForm([main = main_](std::shared_ptr<ads::ConsentForm> form, std::optional<ads::AdError> error) {
      main.Post([form, error](GDPR_NibManager& m) { m.OnLoadConsentForm(form, error); });
    });
}

void GDPR_NibManager::OnLoadConsentForm(std::shared_ptr<ads::ConsentForm> form, std::optional<ads::AdError> error) {
  if (error) return engine::Log::Error("consent: " + error->message);
  _consentForm = form;
  if (!consent() || consent()->status() != ads::ConsentStatus::kRequired) return;
  // Asking again after every dismissal could loop: one showing per start.
  if (form_shown_) return;
  ParentalGate* gate = FindParentalGate(ParentalGateButton);
  if (!gate) {
    engine::Log::Warning("consent: no parental gate in this scene; the form is not shown");
    return;
  }
  // Set before the gate is asked: a gate that is not passed still uses up the one showing, while a
  // missing gate, handled above, does not.
  form_shown_ = true;
  engine::ObjectRef self(&object());
  gate->Ask([self, form, main = main_] {
    // The showing is dropped if the asking object is gone. The callback shares ownership of form,
    // so a later change to _consentForm does not affect it.
    if (!self.get()) return;
    form->Show([main](std::optional<ads::AdError> shown_error) {
      main.Post([shown_error](GDPR_NibManager& m) { m.OnShowForm(shown_error); });
    });
  });
}

void GDPR_NibManager::OnShowForm(std::optional<ads::AdError> error) {
  if (error) return engine::Log::Error("consent: " + error->message);
  // This load only replaces _consentForm: form_shown_ is already true, so OnLoadConsentForm
  // returns before it reaches the gate.
  LoadConsentForm();
}

ENGINE_DEFINE_CLASS(GDPR_NibManager, engine::Behaviour, c) {
  c.Field("ParentalGateButton", &GDPR_NibManager::ParentalGateButton);
  c.Method("LoadConsentForm", &GDPR_NibManager::LoadConsentForm);
}

}  // namespace game
