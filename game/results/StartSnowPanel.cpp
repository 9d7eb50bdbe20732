/*
 * Opens and closes the theme panel from the start screen, both through Show so that either tap
 * gives the same vibration and sound. Start hides the opening button in other rolling variants.
 */
#include "game/results/StartSnowPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"

void StartSnowPanel::Start() {
  if (Kvh::Save::SaveSystem::SnowRolling() != 3 && button) button->SetActive(false);
}

void StartSnowPanel::OpenPanel() { Show(true); }
void StartSnowPanel::ClosePanel() { Show(false); }

void StartSnowPanel::Show(bool on) {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  if (panel) panel->SetActive(on);
}
