/*
 * Holds a login flag and a set of completed ids, read from a state file at construction and
 * written back whole when they change. Login and LoadAchievements answer through the scheduler,
 * from the state at the time of the answer. Those delayed calls capture `this`, so the object must
 * still exist when they run.
 */
#include "platform/LocalAchievements.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "platform/AchievementsServiceSettings.h"
#include "platform/Journal.h"
#include "platform/Scheduler.h"
#include "platform/StateFile.h"
#include "platform/Support.h"

namespace platform {
namespace {
constexpr const char* kService = "achievements";

int Frames() { return engine::Settings::GetInt("platform.achievements.frames", 1, 1, std::numeric_limits<int>::max()); }
}  // namespace

std::string LocalAchievements::FileName() { return "platform-achievements.json"; }

LocalAchievements::LocalAchievements() {
  auto state = StateFile::Load(FileName());
  auto logged = state.find("loggedIn");
  // A saved boolean wins over the setting, which only decides while the file has none.
  loggedIn_ = logged != state.end() && logged->is_boolean()
                  ? logged->get<bool>()
                  : engine::Settings::GetBool("platform.achievements.loggedIn", false);
  if (auto it = state.find("completed"); it != state.end() && it->is_array())
    for (const auto& id : *it)
      if (id.is_string()) completed_.insert(id.get<std::string>());
}

void LocalAchievements::Save() const {
  StateFile::Save(FileName(),
                  {{"loggedIn", loggedIn_}, {"completed", std::vector<std::string>(completed_.begin(), completed_.end())}});
}

bool LocalAchievements::IsLoggedIn() {
  Journal::AppendQuery(kService, "is-logged-in", {{"result", loggedIn_}});
  return loggedIn_;
}

void LocalAchievements::Login(std::function<void(bool success)> callback) {
  Journal::Append(kService, "login");
  // Whether the login succeeds is read when the answer is due, not when it is asked for.
  Scheduler::AfterFrames(Frames(), [this, callback] {
    const bool ok = engine::Settings::GetBool("platform.achievements.loginSucceeds", true);
    // A failed login does not log out a player who was already in, and an unchanged state is not
    // written again.
    if (ok && !loggedIn_) {
      loggedIn_ = true;
      Save();
    }
    Journal::Append(kService, "login-finished", {{"success", ok}});
    detail::CallSafely("achievements login callback", [&] {
      if (callback) callback(ok);
    });
  });
}

void LocalAchievements::Submit(const std::string& achievementId) {
  Journal::Append(kService, "submit", {{"id", achievementId}, {"accepted", loggedIn_}});
  if (!loggedIn_) return;
  // insert reports false for an id already present, so a repeated submission is journaled as
  // accepted but writes no file.
  if (completed_.insert(achievementId).second) Save();
}

void LocalAchievements::LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> callback) {
  Journal::Append(kService, "load-achievements");
  Scheduler::AfterFrames(Frames(), [this, callback] {
    std::vector<PlatformAchievement> list;
    // Logged out, the callback still runs, with an empty list.
    if (loggedIn_) {
      // Every known achievement, then completed ones the records do not name.
      std::set<std::string> listed;
      // With records a, b, a and completed ids b, c the list is a (open), b (done), c (done).
      for (const auto& r : Records()) {
        if (!listed.insert(r.id).second) continue;
        list.push_back({r.id, completed_.count(r.id) > 0});
      }
      for (const auto& id : completed_)
        if (!listed.count(id)) list.push_back({id, true});
    }
    Journal::Append(kService, "achievements-loaded",
                    {{"count", list.size()},
                     {"completed", std::count_if(list.begin(), list.end(), [](auto& a) { return a.completed; })}});
    detail::CallSafely("achievements load callback", [&] {
      if (callback) callback(list);
    });
  });
}

std::vector<AchievementRecord> LocalAchievements::Records() {
  if (!records_) {
    // Filled before loading, so a missing or faulty asset leaves an empty list that is kept and
    // not tried again on the next call.
    records_.emplace();
    const auto path = engine::Settings::GetString("platform.achievements.settingsAsset", "AchievementsServiceSettings");
    try {
      if (auto asset = engine::Resources::Load<AchievementsServiceSettings>(path))
        *records_ = asset->records;
      else
        engine::Log::Warning("Achievements: no settings asset '" + path + "'; no records");
    } catch (const engine::ContentError& e) {
      engine::Log::Error(std::string("Achievements: ") + e.what());
    }
  }
  Journal::AppendQuery(kService, "records", {{"count", records_->size()}});
  return *records_;
}

// Takes effect at once, without a journal line or a delay.
void LocalAchievements::SetLoggedIn(bool loggedIn) {
  loggedIn_ = loggedIn;
  Save();
}

void LocalAchievements::SetCompleted(const std::vector<std::string>& ids) {
  completed_ = std::set<std::string>(ids.begin(), ids.end());
  Save();
}

// Not saved to the state file. Set before the first Records call, it keeps the asset from being
// read.
void LocalAchievements::SetRecords(std::vector<AchievementRecord> records) { records_ = std::move(records); }

}  // namespace platform
