// The consent service: an update decides whether the user must consent, a form is there only
// when they must, and showing it gets their consent.
#include "platform/ads/sim_consent.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include "tests/ads/sim_fixture.h"

namespace ads {
namespace {

TEST(Consent, TheUpdateDecidesWhetherAFormIsNeeded) {
  // A debug geography outweighs the real region in both directions: kEea asks outside a consent
  // region, and kNotEea does not ask inside one. With kDisabled the region decides.
  const struct {
    DebugGeography geography;
    bool consent_region;
    ConsentStatus status;
  } cases[] = {
      {DebugGeography::kEea, false, ConsentStatus::kRequired},
      {DebugGeography::kDisabled, true, ConsentStatus::kRequired},
      {DebugGeography::kNotEea, true, ConsentStatus::kNotRequired},
      {DebugGeography::kDisabled, false, ConsentStatus::kNotRequired},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("debug geography " + std::to_string(static_cast<int>(c.geography)) +
                 (c.consent_region ? ", in a consent region" : ""));
    SimulatedNetwork net({.delay_seconds = 0, .consent_region = c.consent_region});
    ConsentService& consent = net.consent();
    // The outer optional tells whether the callback has run, the inner one whether it brought an
    // error. A plain optional error could not tell "no answer yet" from "answered without error".
    std::optional<std::optional<AdError>> updated;
    consent.RequestInfoUpdate({.debug = {.geography = c.geography}}, [&](std::optional<AdError> e) { updated = e; });
    EXPECT_EQ(consent.status(), ConsentStatus::kUnknown) << "not inside the request";
    // With no delay, advancing by zero seconds is enough to get the answer, and the callback has
    // run when Advance returns.
    net.Advance(0);
    ASSERT_TRUE(updated);
    EXPECT_FALSE(*updated);
    EXPECT_EQ(consent.status(), c.status);
    EXPECT_EQ(consent.IsFormAvailable(), c.status == ConsentStatus::kRequired);

    std::shared_ptr<ConsentForm> form;
    std::optional<AdError> load_error;
    consent.LoadForm([&](std::shared_ptr<ConsentForm> f, std::optional<AdError> e) {
      form = std::move(f);
      load_error = std::move(e);
    });
    net.Advance(0);
    // When no consent is required, asking for a form is answered with kNoForm and a null form, so
    // the case ends here.
    if (c.status != ConsentStatus::kRequired) {
      EXPECT_FALSE(form);
      ASSERT_TRUE(load_error);
      EXPECT_EQ(load_error->code, ErrorCode::kNoForm);
      continue;
    }
    ASSERT_TRUE(form);
    bool dismissed = false;
    // A dismissal counts only when it comes without an error.
    form->Show([&](std::optional<AdError> e) { dismissed = !e; });
    net.Advance(0);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(consent.status(), ConsentStatus::kObtained);
    const std::vector<AdRecord> records = net.DrainRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back(), (AdRecord{"consent", "", "form_dismissed", "obtained"}));
  }
}

// Runs the update and, when a form is needed, shows it; returns the status after the update.
ConsentStatus UpdateAndAnswer(SimulatedNetwork& net) {
  ConsentService& consent = net.consent();
  // The service takes a null callback; the result is read from status() instead.
  consent.RequestInfoUpdate({.debug = {.geography = DebugGeography::kEea}}, nullptr);
  net.Advance(0);
  // Taken before the form is shown, since answering the form changes the status to kObtained and
  // would hide what the update had decided.
  const ConsentStatus status = consent.status();
  std::shared_ptr<ConsentForm> form;
  if (status == ConsentStatus::kRequired) {
    consent.LoadForm([&](std::shared_ptr<ConsentForm> f, std::optional<AdError>) { form = std::move(f); });
    net.Advance(0);
    if (form) form->Show(nullptr);
    net.Advance(0);
  }
  return status;
}

TEST(Consent, TheAnswerIsKeptOnTheDeviceUntilAFreshInstallation) {
  // The process id keeps test processes running at the same time from sharing a file, and a
  // leftover one is removed before the first run.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("consent_test_" + std::to_string(::getpid()) + ".txt");
  std::filesystem::remove(file);
  // A new network on the same file stands for a new run of the game. Used as a temporary, it is
  // gone before the next one is made, so the file is all they have in common.
  auto run = [&] { return std::make_unique<SimulatedNetwork>(SimulatedNetworkOptions{.delay_seconds = 0, .consent_file = file}); };
  EXPECT_EQ(UpdateAndAnswer(*run()), ConsentStatus::kRequired) << "the first run asks";
  EXPECT_EQ(UpdateAndAnswer(*run()), ConsentStatus::kObtained) << "a later run remembers";
  {
    auto net = run();
    net->ForgetConsent();
    // This answers the form again and so stores the consent once more, which is why the next block
    // has to forget it a second time.
    EXPECT_EQ(UpdateAndAnswer(*net), ConsentStatus::kRequired) << "forgotten, it asks again";
  }
  {
    SimulatedNetwork unanswered({.delay_seconds = 0, .consent_file = file});
    // This network ends without an update or an answer, so the run after it has to find nothing
    // stored.
    unanswered.ForgetConsent();
  }
  EXPECT_EQ(UpdateAndAnswer(*run()), ConsentStatus::kRequired) << "nothing answered, nothing kept";
  for (int i = 0; i < 2; ++i) {
    SimulatedNetwork memory_only({.delay_seconds = 0});
    EXPECT_EQ(UpdateAndAnswer(memory_only), ConsentStatus::kRequired) << "without a file every run asks";
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace ads
