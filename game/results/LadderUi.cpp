/*
 * Fills the final ladder from the order in WinLoseController's character list. GameEnd copies that
 * list, finds the player, may move the player down after an expired revive, and only then reads
 * the names, so that names, coins and border share one order. Positions count from 0, and -1 means
 * the player is not listed.
 */
#include "game/results/LadderUi.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/results/CoinAnimation.h"
#include "game/results/ReviveCanvas.h"
#include "game/results/WinLoseController.h"
#include "game/ui/PlayerCanvasHandler.h"

using Kvh::Controllers::Playables::ActionController;

std::string LadderUi::CoinTextFor(int row, int playerPosition, int levelCash, int level) {
  switch (row) {
    // A rival in first place at level 10 shows 10 * 25 + 250 = 500, and from level 50 on 1500. The
    // player in that row shows the real level cash.
    case 0: return std::to_string(playerPosition == 0 ? levelCash : std::min(level, 50) * 25 + 250);
    case 1: return "200";
    case 2: return "150";
    default: return playerPosition == 3 ? "80" : "50";
  }
}

void LadderUi::GameEnd() {
  if (placeHolder) placeHolder->SetActive(true);
  characters.clear();
  // Destroyed characters are left out, so those behind them move up a row.
  for (const auto& c : Kvh::Controllers::UI::WinLoseController::characters)
    if (c) characters.push_back(c);
  playerPosition = -1;
  for (size_t i = 0; i < characters.size(); ++i)
    if (characters[i]->GetComponent<Kvh::Entity::Destroyers::PlayerCharacterDestroyer>())
      playerPosition = static_cast<int>(i);
  // A player who let the revive run out is shown fourth, or last of fewer.
  if (ReviveCanvas::reviveNoChoice && !playerRemoved && playerPosition >= 0) {
    playerRemoved = true;
    // With five characters the player goes to index 3, with two to index 1.
    const int to = std::min(3, static_cast<int>(characters.size()) - 1);
    auto player = characters[static_cast<size_t>(playerPosition)];
    characters.erase(characters.begin() + playerPosition);
    // The erase shortened the list by one, so the target is at most its end and remains a valid
    // place to insert.
    characters.insert(characters.begin() + to, player);
    playerPosition = to;
  }
  characterNames.clear();
  for (auto& c : characters) {
    auto* tag = c->GetComponentInChildren<PlayerCanvasHandler>(true);
    characterNames.push_back(tag ? tag->Nick : std::string());
  }
  const int levelCash = CoinAnimation::LevelCash();
  const int level = Kvh::Save::SaveSystem::Level();
  for (int row = 0; row < kRows; ++row) {
    // Rows beyond the number of characters are blanked and their bars hidden.
    const bool filled = row < static_cast<int>(characterNames.size());
    if (auto* t = characterNameText[row].get()) t->SetText(filled ? characterNames[static_cast<size_t>(row)] : "");
    if (auto* t = coinText[row].get()) t->SetText(filled ? CoinTextFor(row, playerPosition, levelCash, level) : "");
    // A position of -1 matches no row, so no border is lit without a player.
    if (auto* b = placeBorder[row].get()) b->SetActive(row == playerPosition);
    if (auto* bar = characterBars[row].get()) {
      bar->gameObject()->SetActive(filled);
      if (row == playerPosition) bar->SetLocalScale(bar->localScale() * kPlayerBarScale);
    }
  }
}
