/*
 * Gives the press feedback and sets the saved snow race value to 0 before loading the map scene by
 * name.
 */
#include "game/results/castle/CastleMapButton.h"

#include "game/core/KvhVib.h"
#include "game/core/LevelLoader.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"

void CastleMapButton::LoadMap() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  Kvh::Save::SaveSystem::SetSnowRace(0);
  Kvh::SceneManagement::LevelLoader::LoadLevel(kMapScene);
}
