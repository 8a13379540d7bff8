/*
 * Writes prefixed console lines and passes the event names on to an analytics sink, through a
 * reporter that can be detached at any moment.
 */
#include "ads/admob_log_helper.h"

#include "platform/engine/analytics.h"
#include "platform/engine/log.h"

namespace game {

void Logging::Log(std::string_view message) {
  if (!Logs) engine::Log::Info(message);
}

void AdsReporter::Event(std::string_view name) {
  std::lock_guard lock(mutex_);
  if (sink_) sink_->LogEvent(name);
}

void AdsReporter::Detach() {
  // Event holds this mutex while it uses the sink, so Detach waits for a call under way.
  std::lock_guard lock(mutex_);
  sink_ = nullptr;
}

void Admob_LogHelper::LogGAEvent(std::string_view text) const {
  Logging::Log(std::string("Nib >> ") + std::string(text));
  reporter_->Event(text);
}

void Admob_LogHelper::LogGAEvent(std::string_view text, std::string_view from_outside) const {
  Logging::Log(std::string("Nib >> ") + std::string(text) + std::string(from_outside));
  reporter_->Event(text);
}

void Admob_LogHelper::LogSender(AdmobEvents event) const {
  const std::string name = AdmobEventName(event);
  if (!name.empty()) LogGAEvent(name);
}

}  // namespace game
