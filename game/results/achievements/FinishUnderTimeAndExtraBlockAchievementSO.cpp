/*
 * Combines a time limit with a block target for one race. Events record the start, the podium
 * arrival with its block count, and the level end; the completion test uses those recorded values,
 * while the progress methods read the running clock and the player's current blocks.
 */
#include "game/results/achievements/FinishUnderTimeAndExtraBlockAchievementSO.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/results/StandingHolder.h"
#include "game/results/WinLoseController.h"

namespace Achievement {

void FinishUnderTimeAndExtraBlockAchievementSO::ReadExtra(const engine::JsonReader& r) {
  requiredTime = r.Get<float>("requiredTime");
}

void FinishUnderTimeAndExtraBlockAchievementSO::Initialize() {
  if (initialized) return;
  initialized = true;
  Subscribe(Kvh::Core::GameManager::Playable, [this] {
    startTime = engine::Time::time();
    // Looked up at every race start, so progress follows the handler of the current race.
    collector = engine::FindObjectOfType<Kvh::Entity::Collectibles::Collectors::PlayerCharacterCollectibleHandler>();
  });
  Subscribe(Kvh::Controllers::UI::WinLoseController::OnLevelFinish, [this](bool) { active = true; });
  Subscribe(Kvh::Entity::Environment::LevelEnd::StandingHolder::CastleStageStart, [this](int n) {
    count = n;
    finishTime = engine::Time::time() - startTime;
  });
}

float FinishUnderTimeAndExtraBlockAchievementSO::GetProgress() {
  auto* c = collector.get();
  // Before the first race, or once the handler is gone, progress is 0.
  return c ? static_cast<float>(c->ballCount()) : 0.f;
}

float FinishUnderTimeAndExtraBlockAchievementSO::GetProgressPercentage() {
  const float blocks = requiredCount == 0 ? 1.f : GetProgress() / static_cast<float>(requiredCount);
  const float inTime = engine::Time::time() - startTime < requiredTime ? 1.f : 0.f;
  // Each condition is worth half: 10 of 20 blocks within the time gives (0.5 + 1) * 0.5 = 0.75.
  return (blocks + inTime) * 0.5f;
}

bool FinishUnderTimeAndExtraBlockAchievementSO::CheckIsCompleated() {
  if (!active) return false;
  active = false;
  return count >= requiredCount && finishTime < requiredTime;
}

}  // namespace Achievement
