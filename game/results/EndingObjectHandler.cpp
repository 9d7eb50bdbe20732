#include "game/results/EndingObjectHandler.h"

#include <algorithm>

#include "game/core/SaveSystem.h"
#include "game/results/CoinAnimation.h"
#include "game/results/LevelEndBehaviourBase.h"

namespace {
constexpr int kBelowPodiumPrize = 80;
}

int EndingObjectHandler::PrizeFor(int place, int level, int multiplier) const {
  if (place < 1 || place > 3) return kBelowPodiumPrize;
  const int cash = place - 1 < static_cast<int>(rowCash.size()) ? rowCash[place - 1] : 0;
  if (place != 1) return cash;
  int prize = cash + std::min(level, 50) * (cash / 10);
  if (multiplier >= 2) prize *= multiplier;
  return prize;
}

void EndingObjectHandler::SetTexts(bool, const Kvh::Controllers::UI::Standings& standings, int playerIndex) {
  rows.clear();
  for (const auto& [place, nick] : standings) {
    if (rows.size() == 3) break;
    rows.push_back(Row{place, nick, PrizeFor(place, Kvh::Save::SaveSystem::Level(),
                                             Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::lastIndex),
                       place == playerIndex});
  }
  if (AddsOwnRow() && playerIndex > 3) {
    auto it = standings.find(playerIndex);
    rows.push_back(Row{playerIndex, it != standings.end() ? it->second : std::string(), (6 - playerIndex) * 20 + 40,
                       true});
  }
  CoinAnimation::LevelCash = PrizeFor(playerIndex, Kvh::Save::SaveSystem::Level(),
                                      Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::lastIndex);
  buttonsShown = true;
}
