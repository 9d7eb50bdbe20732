/*
 * Writes the values of one standings row into its labels, skipping a label that is not set. `cash`
 * is the number behind the prize label: Awake shows the preset value, and SetPlayerCash changes
 * the number and the label together.
 */
#include "game/results/StandingObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void StandingObject::Awake() {
  if (auto* t = cashText.get()) t->SetText(std::to_string(cash));
}

void StandingObject::SetPlayerName(const std::string& name) {
  if (auto* t = playerName.get()) t->SetText(name);
}

void StandingObject::SetPlayerCash(int value) {
  cash = value;
  if (auto* t = cashText.get()) t->SetText(std::to_string(value));
}

void StandingObject::SetPlayerStanding(const std::string& standing) {
  if (auto* t = playerStanding.get()) t->SetText(standing);
}

void StandingObject::CheckPlayer(bool isPlayer) {
  isPlayer_ = isPlayer;
  if (auto* g = playerObj.get()) g->SetActive(isPlayer);
}
