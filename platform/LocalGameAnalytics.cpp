/*
 * Turns analytics calls into journal entries under one service name. The event methods do not look
 * at initialized_, so events sent before Initialize are journaled too.
 */
#include "platform/LocalGameAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "platform/Journal.h"

namespace platform {
namespace {
constexpr const char* kService = "game-analytics";

const char* Name(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  // Reached by a status with no case above: a new enumerator is journaled as "?" until it gets
  // one.
  return "?";
}

// Reduces a setting to whether it is empty, so that the text of a key does not reach the journal
// arguments.
const char* Redacted(const char* key, const char* def) {
  return engine::Settings::GetString(key, def).empty() ? "" : Journal::kRedacted;
}
}  // namespace

void LocalGameAnalytics::Initialize() {
  // Written before initialized_ is set, so the first entry has again = false and later ones have
  // true.
  Journal::Append(kService, "initialize",
                  {{"gameKey", Redacted("platform.gameAnalytics.gameKey", "local-game-key")},
                   {"secretKey", Redacted("platform.gameAnalytics.secretKey", "local-secret-key")},
                   {"again", initialized_}});
  if (!initialized_) engine::Log::Info("Game analytics: initialising (local stand-in)");
  initialized_ = true;
}

void LocalGameAnalytics::NewDesignEvent(const std::string& eventId) {
  Journal::Append(kService, "design", {{"eventId", eventId}});
}

void LocalGameAnalytics::NewDesignEvent(const std::string& eventId, float value) {
  Journal::Append(kService, "design", {{"eventId", eventId}, {"value", value}});
}

void LocalGameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                             const std::string& progression02, const std::string& progression03) {
  nlohmann::json args = {{"status", Name(status)}, {"progression01", progression01}};
  // Empty levels are left out, not written as empty text: "w1", "", "boss" gives only
  // progression01 and progression03.
  if (!progression02.empty()) args["progression02"] = progression02;
  if (!progression03.empty()) args["progression03"] = progression03;
  Journal::Append(kService, "progression", std::move(args));
}

}  // namespace platform
