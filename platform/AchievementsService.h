#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// One of the user's achievements as the platform knows it.
struct PlatformAchievement {
  std::string id;
  bool completed = false;
};

// A record of the service's settings: an achievement's identifier name and
// its id on the platform.
struct AchievementRecord {
  std::string name;
  std::string id;
};

// The platform achievements service. Login and loading answer on later frames.
class AchievementsService {
 public:
  virtual ~AchievementsService() = default;

  virtual bool IsLoggedIn() = 0;
  virtual void Login(std::function<void(bool success)> callback) = 0;
  // Marks one achievement completed; ignored while logged out.
  virtual void Submit(const std::string& achievementId) = 0;
  virtual void LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> callback) = 0;
  // The records of the service's settings asset.
  virtual std::vector<AchievementRecord> Records() = 0;
};

}  // namespace platform
