// Whether the user must agree to personalised advertising, and the form that asks. Every
// callback runs on the SDK's own thread, never inside the request.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_types.h"

namespace ads {

enum class ConsentStatus { kUnknown = 0, kNotRequired = 1, kRequired = 2, kObtained = 3 };

// Where a test build pretends the device is.
enum class DebugGeography { kDisabled = 0, kEea = 1, kNotEea = 2 };

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::kDisabled;
  std::vector<std::string> test_device_ids{};
};

struct ConsentRequest {
  bool under_age_of_consent = false;
  ConsentDebugSettings debug{};
};

using ConsentDone = std::function<void(std::optional<AdError> error)>;

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void Show(ConsentDone done) = 0;  // shows the form; done runs when the user dismisses it
};

using FormLoaded = std::function<void(std::shared_ptr<ConsentForm> form, std::optional<AdError> error)>;

class ConsentService {
 public:
  virtual ~ConsentService() = default;
  // Asks whether this user must consent; status() and IsFormAvailable() are current once done runs.
  virtual void RequestInfoUpdate(const ConsentRequest& request, ConsentDone done) = 0;
  virtual bool IsFormAvailable() const = 0;  // a form can be loaded for this user
  virtual void LoadForm(FormLoaded done) = 0;  // loads the form, or says why there is none
  virtual ConsentStatus status() const = 0;  // as of the last update or dismissed form
};

}  // namespace ads
