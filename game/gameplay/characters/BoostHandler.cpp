/*
 * Turns boost events from the start screen and the revive canvas, plus two saved flags, into extra
 * blocks or a higher speed. Blocks go through AddBlocks to the collectible handler on the same
 * object, and speed goes to the movement component. The castle and start boosts run as delayed
 * routines, and a saved flag is cleared before its blocks are handed out. OnEnable and OnDisable
 * must stay mirrored, since the events are static and outlive the runner.
 */
#include "game/gameplay/characters/BoostHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/core/LevelLoader.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/results/ReviveCanvas.h"
#include "game/ui/UIStart.h"

using engine::PlayerPrefs;
using Kvh::Actions::Movement::CharacterControllerMovementBase;

namespace Kvh::Utility {

void BoostHandler::Awake() {
  _passableHandler = GetComponent<Entity::Passables::ICharacterPassableHandler>();
  _movement = GetComponent<CharacterControllerMovementBase>();
  _collectibleHandler = GetComponent<Entity::Collectibles::Collectors::ICharacterCollectibleHandler>();
  // Only a first look at the flag, to skip a pointless routine; CastleReward reads it again after
  // its wait and is what clears it.
  if (Save::SavedRange::Flag(kStartWithCastleReward)) StartRoutine(CastleReward());
}

void BoostHandler::OnEnable() {
  UIStart::OnBoost.Add(this, &BoostHandler::OnBoost);
  UIStart::OnMinigameBoost.Add(this, &BoostHandler::OnMinigameBoost);
  // Read once here: a later change of the value counts from the next enable.
  if (Save::SaveSystem::TicketAb() == 1 && !reviveSubscribed_) {
    ReviveCanvas::OnReviveChoice.Add(this, &BoostHandler::OnReviveChoice);
    reviveSubscribed_ = true;
  }
}

void BoostHandler::OnDisable() {
  UIStart::OnBoost.Remove(this, &BoostHandler::OnBoost);
  UIStart::OnMinigameBoost.Remove(this, &BoostHandler::OnMinigameBoost);
  // Runs whether or not OnEnable added the handler, because that depended on the TicketAb value at
  // the time.
  ReviveCanvas::OnReviveChoice.Remove(this, &BoostHandler::OnReviveChoice);
  reviveSubscribed_ = false;
}

void BoostHandler::OnDestroy() {
  ReviveCanvas::OnReviveChoice.Remove(this, &BoostHandler::OnReviveChoice);
  reviveSubscribed_ = false;
}

bool BoostHandler::InBonusScene() {
  return SceneManagement::LevelLoader::GetCurrentScene().name() == kBonusScene;
}

void BoostHandler::AddBlocks(int count) {
  // Without a collectible handler on the object the count is dropped silently.
  if (auto* stack = _collectibleHandler.get()) stack->AddHackyCollectible(count);
}

engine::Routine BoostHandler::CastleReward() {
  co_await engine::Wait(1.f);
  // Checked again: the key may have been spent meanwhile.
  if (!Save::SavedRange::Flag(kStartWithCastleReward)) co_return;
  // Spent on disk before the blocks come, so a killed process never pays twice.
  PlayerPrefs::SetInt(kStartWithCastleReward, 0);
  PlayerPrefs::Save();
  AddBlocks(kCastleRewardBlocks);
}

void BoostHandler::OnBoost() { StartRoutine(StartBoost()); }

engine::Routine BoostHandler::StartBoost() {
  co_await engine::Wait(0.2f);
  engine::Log::Info("BOOST MESSAGE RECEIVED");
  // Only a race spends kStartWith25; a boost in the bonus scene leaves the flag for a later race
  // and changes the speed instead.
  if (!InBonusScene()) {
    int amount = kStartBoostBlocks;
    // The flag replaces the amount and does not add to it: 25 blocks with it, 10 without, never
    // 35.
    if (Save::SavedRange::Flag(kStartWith25)) {
      PlayerPrefs::SetInt(kStartWith25, 0);
      PlayerPrefs::Save();
      amount = kStartBoost25Blocks;
    }
    AddBlocks(amount);
    engine::Log::Info("brick");
    co_return;
  }
  if (auto* movement = _movement.get())
    movement->SetSpeedMultiplier(CharacterControllerMovementBase::SpeedMultiplierOnBoost);
  engine::Log::Info("speed");
  StartRoutine(CancelBoost());
}

// Only started in the bonus scene, where it ends at once: the bonus speed stays.
engine::Routine BoostHandler::CancelBoost() {
  engine::Log::Info("Waiting stage change for cancel boost");
  if (InBonusScene()) co_return;
  co_await engine::WaitUntil([this] {
    auto* stage = _passableHandler.get();
    return !stage || stage->StageIndex() == 1;
  });
  constexpr float kFade = 1.f;
  for (float elapsed = 0.f; elapsed < kFade; elapsed += engine::Time::deltaTime()) {
    if (auto* movement = _movement.get())
      movement->SetSpeedMultiplier(CharacterControllerMovementBase::SpeedMultiplierOnBoost - 0.4f * elapsed / kFade);
    co_await engine::NextFrame();
  }
  if (auto* movement = _movement.get()) movement->SetSpeedMultiplier(1.f);
  engine::Log::Info("Boost canceled");
}

// The count is passed on as received, with no scene check, unlike StartBoost and OnReviveChoice.
void BoostHandler::OnMinigameBoost(int count) { AddBlocks(count); }

void BoostHandler::OnReviveChoice(bool revived) {
  // A declined revive gives nothing, and neither does one in the bonus scene.
  if (!revived || InBonusScene()) return;
  AddBlocks(kReviveBlocks);
  engine::Log::Info("brick");
}

}  // namespace Kvh::Utility
