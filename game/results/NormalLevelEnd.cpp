/*
 * Dresses the normal result panel as it is enabled. winOrLose is read at that moment, so it has to
 * be stored before the panel is shown; with no EndCanvas instance the loss look appears.
 */
#include "game/results/NormalLevelEnd.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/results/EndCanvas.h"

void NormalLevelEnd::OnEnable() {
  if (Kvh::Core::GameManager::TargetLevelIndex) {
    // A replayed level shows its reward label instead of the level number.
    if (themeMap) themeMap->SetActive(false);
    if (levelText) levelText->SetEnabled(false);
    if (rewardLevelText) rewardLevelText->SetEnabled(true);
  }
  const bool won = EndCanvas::instance && EndCanvas::instance->winOrLose;
  for (auto& g : winObjects)
    if (g) g->SetActive(won);
  for (auto& g : lossObjects)
    if (g) g->SetActive(!won);
  if (rotatingSun) rotatingSun->color = won ? winColor : failColor;
}
