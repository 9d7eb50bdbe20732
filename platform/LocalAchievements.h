#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/AchievementsService.h"

namespace platform {

// The achievements service run locally. The login state and the completed
// ids are kept in the data folder (platform-achievements.json). Settings:
//   platform.achievements.loggedIn       false; logged in at the first start
//   platform.achievements.loginSucceeds  true
//   platform.achievements.frames         1; frames until login or loading answers
//   platform.achievements.settingsAsset  "AchievementsServiceSettings"; resource path of the records
class LocalAchievements final : public AchievementsService {
 public:
  LocalAchievements();

  bool IsLoggedIn() override;
  void Login(std::function<void(bool success)> callback) override;
  void Submit(const std::string& achievementId) override;
  void LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> callback) override;
  std::vector<AchievementRecord> Records() override;

  // Scripting, for tests (kept in the data folder like the real state).
  void SetLoggedIn(bool loggedIn);
  void SetCompleted(const std::vector<std::string>& ids);
  void SetRecords(std::vector<AchievementRecord> records);
  const std::set<std::string>& Completed() const { return completed_; }
  static std::string FileName();

 private:
  void Save() const;

  bool loggedIn_ = false;
  std::set<std::string> completed_;
  std::optional<std::vector<AchievementRecord>> records_;
};

}  // namespace platform
