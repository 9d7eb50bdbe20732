/*
 * Puts a collectable key into the level when the race becomes playable and records its pickup.
 * Place runs from the Playable event, asks KeyDue, and subscribes KeyTook to the key it creates.
 * KeyTook saves both the key count and the level, the two values KeyDue reads to refuse a further
 * key.
 */
#include "game/results/KeyHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/results/ChestManager.h"
#include "game/results/ChestUnlocker.h"

namespace Kvh::Entity::Ads {

using Kvh::Save::SaveSystem;

bool KeyHandler::KeyDue() {
  if (Core::GameManager::TargetLevelIndex) return false;
  if (SaveSystem::CurrentLevelIndexInTheme() != 1) return false;
  if (SaveSystem::LastKeyTookLevelIndex() == SaveSystem::Level()) return false;
  // Two held keys still allow a third; with three held no key is offered.
  return Save::SavedRange::Int(ChestManager::kKeyCountKey, 0, Save::SavedRange::kCount) <= 2;
}

// Subscribed only while enabled, so the event does not call a disabled handler.
void KeyHandler::OnEnable() { Core::GameManager::Playable.Add(this, &KeyHandler::Place); }
void KeyHandler::OnDisable() { Core::GameManager::Playable.Remove(this, &KeyHandler::Place); }

void KeyHandler::Place() {
  if (placed_ || !KeyDue()) return;
  // Set before the key is built, so a repeated event places no second key, even after a failed
  // attempt.
  placed_ = true;
  auto* runners = Controllers::Playables::AIHackHandler::Transform.get();
  if (runners && runners->childCount() > 0) {
    // The first child of the runners' transform is taken as the player. Without runners the key
    // appears at this object's own position.
    engine::Transform* player = runners->GetChild(0);
    transform()->SetPosition(player->position() + glm::vec3(0.f, 0.f, distanceAhead));
  }
  engine::GameObject* g = engine::Instantiate(keyTemplate, transform());
  if (!g) {
    engine::Log::Error("KeyHandler: no key template");
    return;
  }
  // The key is first centred on this object, then raised in world space so that a tilt of the
  // parent does not bend the offset, and finally detached.
  g->transform()->SetLocalPosition({0.f, 0.f, 0.f});
  g->transform()->Translate({0.f, kKeyHeight, 0.f}, engine::Space::World);
  g->transform()->SetParent(nullptr);
  key_ = g->GetComponent<ChestUnlocker>();
  if (!key_) {
    engine::Log::Error("KeyHandler: the key template has no ChestUnlocker");
    return;
  }
  key_->Init();
  key_->OnKeyTook.Add(this, &KeyHandler::KeyTook);
}

void KeyHandler::KeyTook() {
  const int keys = Save::SavedRange::Int(ChestManager::kKeyCountKey, 0, Save::SavedRange::kCount);
  engine::PlayerPrefs::SetInt(ChestManager::kKeyCountKey, keys + 1);
  // From here KeyDue is false for this level, whatever the key count.
  SaveSystem::SetLastKeyTookLevelIndex(SaveSystem::Level());
  Utility::KvhVib::Vibrate(VibType::Medium);
  if (auto* s = Core::SoundManager::instance.get()) s->PlayCollectKeySound();
}

}  // namespace Kvh::Entity::Ads
