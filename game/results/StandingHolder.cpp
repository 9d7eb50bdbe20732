/*
 * Settles the finish of a race when the first character controller enters the podium's trigger.
 * `worked` is class-wide and turns later arrivals away until a podium is created or destroyed. The
 * arrival is announced, the effects play and a player's blocks are recorded; then the runners are
 * ordered, handed to WinLoseController and, if the player did not arrive first, seated on the
 * steps. OnStandigeActivated comes last, when the order has already been passed on.
 */
#include "game/results/StandingHolder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/CharacterController.h"
#include "game/core/ExtraBlockTotalSave.h"
#include "game/core/Lerper.h"
#include "game/core/Slerper.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/IEffect.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/analytics/GAEventHandler.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/WinLoseController.h"

namespace Kvh::Entity::Environment::LevelEnd {

using Collectibles::Collectors::CharacterCollectibleHandler;

namespace {
constexpr int kBossBonusScene = 10;
}

void StandingHolder::Awake() {
  worked = false;
  levelFinish = false;
}

void StandingHolder::OnDestroy() { worked = false; }

void StandingHolder::OnTriggerEnter(engine::Collider& other) {
  // The controller may be the collider itself or another component beside it; a collider with
  // neither does not count as a runner.
  if (!dynamic_cast<engine::CharacterController*>(&other) && !other.GetComponent<engine::CharacterController>()) return;
  if (worked) return;
  engine::GameObject* runner = other.gameObject();
  OnLevelFinishWinner(runner);
  // Set after the winner event, so listeners called by that event still read `worked` as false.
  worked = true;

  for (auto* effect : GetComponentsInChildren<Effects::IEffect>(true)) effect->Play();

  auto* playerHandler = runner->GetComponent<Collectibles::Collectors::PlayerCharacterCollectibleHandler>();
  const bool isPlayer = playerHandler != nullptr;
  if (isPlayer) {
    const int n = playerHandler->ballCount();
    GAEventHandler::PlayerBlockCountOnWin(n);
    PlayerGAHandler::blockCountOnEnd = n;
    CastleStageStart(n);
    Achievement::Saves::ExtraBlockTotalSave::Add(n);
    AllDesignEvent::ShowScreenEvent("PlayerBlockCountOnWin", n);
  }
  if (engine::SceneManager::ActiveIndex() == kBossBonusScene) return;

  std::vector<CharacterCollectibleHandler*> order;
  if (auto* root = Controllers::Playables::AIHackHandler::Transform.get())
    order = root->gameObject()->GetComponentsInChildren<CharacterCollectibleHandler>(true);
  // A larger z counts as further ahead. The stable sort keeps runners with equal z in the order
  // they were found.
  std::stable_sort(order.begin(), order.end(), [](CharacterCollectibleHandler* a, CharacterCollectibleHandler* b) {
    return a->transform()->position().z > b->transform()->position().z;
  });
  // An arriving runner outside the runners' root leaves the order as it is.
  auto* arriving = runner->GetComponent<CharacterCollectibleHandler>();
  auto it = std::find(order.begin(), order.end(), arriving);
  // The runner that touched the podium must lead even if another has a larger z. This is a swap,
  // not a shift: with A, B, C by position and C arriving, the result is C, B, A.
  if (it != order.end()) std::iter_swap(order.begin(), it);

  std::vector<Controllers::Playables::ActionController*> controllers;
  for (auto* h : order)
    if (auto* c = h->GetComponent<Controllers::Playables::ActionController>()) controllers.push_back(c);
  Controllers::UI::WinLoseController::SetCharacters(controllers);

  // The smaller count bounds both loops, so five runners on three steps activate and seat three.
  const int k = std::min(static_cast<int>(order.size()), transform()->childCount());
  for (int i = 0; i < k; ++i) order[i]->gameObject()->SetActive(true);
  if (!isPlayer) {
    for (int i = 0; i < k; ++i) {
      engine::Transform* step = transform()->GetChild(i);
      if (step->childCount() == 0) continue;
      CharacterCollectibleHandler* h = order[i];
      // The runner is parented to the seat first, which makes the local zero that the slerp heads
      // for the seat itself.
      h->transform()->SetParent(step->GetChild(0), true);
      Utility::Slerper::LocalSlerp(h, glm::vec3(0.f), 0.5f, glm::vec3(0, 1, 0), true);
      StartRoutine(ExplodeLater(h));
      Utility::Lerper::WorldRotationLerp(h, engine::Euler(0.f, 180.f, 0.f), 0.75f);
    }
  }
  OnStandigeActivated(isPlayer, runner->transform());
}

engine::Routine StandingHolder::ExplodeLater(engine::Ref<CharacterCollectibleHandler> handler) {
  // The wait equals the 0.5 passed to the slerp, so the blocks fly off as the runner reaches the
  // seat. The handler is looked up only afterwards because it may be gone by then.
  co_await engine::Wait(0.5f);
  if (auto* h = handler.get())
    h->JustExplodeCollectibles(kExplosionForce, transform()->position() + glm::vec3(-5.f, -3.f, -2.f), kExplosionRadius,
                               false);
}

}  // namespace Kvh::Entity::Environment::LevelEnd
