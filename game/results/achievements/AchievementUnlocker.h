#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "platform/AchievementsService.h"
#include "game/results/achievements/AchievementsGroup.h"

namespace Achievement {

// Keeps the active tier of every achievement, tests them each frame while a
// race runs, submits completed ones to the platform service once and stores
// their keys ("OpenedAchievement"), so the achievement moves on to its next
// tier at the next scene load and stays done after a restart.
class AchievementUnlocker : public engine::Behaviour {
 public:
  std::vector<AchievementsGroup> _achievementsGroups;
  // Tier -> index of its group in _achievementsGroups, in activation order.
  std::vector<std::pair<std::shared_ptr<AchievementBaseSO>, size_t>> activeAchievements;
  std::vector<std::string> _openedIDs;
  bool inGameLoop = false;
  bool isInitialised = false;
  std::vector<platform::AchievementRecord> gameAchievements;

  // Keys joined with '-' as stored under "OpenedAchievement"; empty parts
  // are dropped.
  static std::vector<std::string> SplitKeys(const std::string& stored);
  // True for a name the service's identifiers can have (letters, digits and
  // '_', not starting with a digit).
  static bool IsIdentifier(const std::string& name);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Initialise();
  void FilterOpened();
  void AppendOpened(const std::string& key);
  void Complete(const std::shared_ptr<AchievementBaseSO>& tier, size_t groupIndex);
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void OnPlayable();
  void OnLevelFinish(bool won);
  engine::Routine ActivateTiers();
  engine::Routine LeaveGameLoop();
};

}  // namespace Achievement
