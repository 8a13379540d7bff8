// Asks the consent service whether this user must be asked about advertising, and shows its
// form when so. The game is for small children: the request says the user is under the age of
// consent, a grown-up passes the parental gate before the form's choices, and the form is shown
// at most once per start.
#pragma once

#include <memory>
#include <optional>

#include "ads/main_thread_handoff.h"
#include "platform/ads/consent.h"
#include "platform/engine/behaviour.h"

namespace game {

class GDPR_NibManager : public engine::Behaviour {
  ENGINE_CLASS(GDPR_NibManager)
 public:
  engine::ObjectRef ParentalGateButton;  // the gate a grown-up passes before the form
  std::shared_ptr<ads::ConsentForm> _consentForm;

  void OnStart() override;
  void OnDestroyed() override { alive_.reset(); }
  void OnConsentInfoUpdated(std::optional<ads::AdError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<ads::ConsentForm> form, std::optional<ads::AdError> error);
  void OnShowForm(std::optional<ads::AdError> error);

 private:
  ads::ConsentService* consent() const;
  bool form_shown_ = false;  // this start has shown the form
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  MainThreadHandoff<GDPR_NibManager> main_;
};

}  // namespace game
