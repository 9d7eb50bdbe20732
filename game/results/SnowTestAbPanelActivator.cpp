#include "game/results/SnowTestAbPanelActivator.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"

using Kvh::Save::SaveSystem;

// Checked on the first frame the screen is up: the level end stores the new
// level just after it shows its panels.
void SnowTestAbPanelActivator::OnEnable() { pending_ = true; }

void SnowTestAbPanelActivator::Update() {
  if (!pending_) return;
  pending_ = false;
  if (!Offers(SaveSystem::SnowRolling(), SaveSystem::Level())) return;
  if (themePanel) themePanel->SetActive(true);
  if (doublePanel) doublePanel->SetActive(false);
}

void SnowTestAbPanelActivator::LoadSnow() {
  if (loading_) return;
  loading_ = true;
  SaveSystem::SetSnowRace(1);
  Kvh::Core::GameManager::LoadNextScene();
}
