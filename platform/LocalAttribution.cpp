/*
 * Writes attribution events to the journal; SendEvent runs Initialize first, so a single
 * initialize entry comes before the first event even when nobody called Initialize.
 */
#include "platform/LocalAttribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "platform/Journal.h"

namespace platform {
namespace {
constexpr const char* kService = "attribution";
}

void LocalAttribution::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  // Only whether the token is non-empty goes further; the journal gets the redaction mark or an
  // empty text.
  const bool hasToken = !engine::Settings::GetString("platform.attribution.appToken", "local-app-token").empty();
  Journal::Append(kService, "initialize", {{"appToken", hasToken ? Journal::kRedacted : ""}});
}

void LocalAttribution::SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
  Initialize();
  Journal::Append(kService, "event", {{"name", eventName}, {"params", parameters}});
}

}  // namespace platform
