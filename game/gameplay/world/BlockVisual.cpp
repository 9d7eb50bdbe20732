/*
 * Reads the block variant from the save system once per active scene and answers from that number
 * which block modes are on.
 */
#include "game/gameplay/world/BlockVisual.h"

#include "engine/core/SceneManager.h"
#include "game/core/SaveSystem.h"

namespace Kvh::Entity::Collectibles {

using Kvh::Save::SaveSystem;

int BlockVisual::Value() {
  const uint64_t scene = engine::SceneManager::GetActiveScene().handle();
  // A zero handle is never treated as cached, so with no scene, or after the run reset, the value
  // is read again.
  if (scene == 0 || scene != scene_) {
    value_ = SaveSystem::CollectiblePatern();
    scene_ = scene;
  }
  return value_;
}

bool BlockVisual::CannonMode(bool bossBonus) {
  const int v = Value();
  return v >= 1 && v <= 3 && SaveSystem::Level() <= 9 && SaveSystem::SnowRace() != 1 && !bossBonus;
}

bool BlockVisual::StoredPattern() { return Value() == 4 && SaveSystem::Level() <= 9; }

bool BlockVisual::TieredStack() {
  const int v = Value();
  return v >= 5 && v <= 7;
}

}  // namespace Kvh::Entity::Collectibles
