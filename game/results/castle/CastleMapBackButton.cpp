/*
 * Shows the loading canvas, gives the press feedback and then loads the level numbered one above
 * the saved theme index, so theme 0 leads to level 1.
 */
#include "game/results/castle/CastleMapBackButton.h"

#include "engine/core/GameObject.h"
#include "game/core/KvhVib.h"
#include "game/core/LevelLoader.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"

void CastleMapBackButton::CastleMapBackHomeButton() {
  if (auto* canvas = loadingCanvas.get()) canvas->SetActive(true);
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  Kvh::SceneManagement::LevelLoader::LoadLevel(Kvh::Save::SaveSystem::CurrentThemeIndex() + 1);
}
