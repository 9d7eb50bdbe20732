/*
 * Thins out the field of AI runners and helps one catch up when the player gets ahead. Start
 * removes up to two at random and records them all in _aiHackDatas; the onboarding methods can cut
 * the field further. When the player reaches a stage where no recorded AI stands,
 * OnPlayerStageChange picks an AI from the stage left behind and a passable for it. Waiting then
 * moves the AI there after a delay, and TopUp hands it blocks and its target. The state is checked
 * again after each wait, since the race may have moved on.
 */
#include "game/gameplay/characters/AIHackHandler.h"

#include <algorithm>
#include <climits>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "game/core/CollectionRandomiser.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIBehaviourHandler.h"
#include "game/gameplay/characters/AICharacterCollectibleHandler.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/characters/IInteractable.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/gameplay/world/IPassable.h"
#include "game/gameplay/world/IPassableInfoHolder.h"
#include "game/gameplay/world/PassableHolder.h"
#include "game/gameplay/world/PassableInformation.h"
#include "game/gameplay/world/PlayerPassableHandler.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/StandingHolder.h"
#include "game/results/WinLoseController.h"

namespace Kvh::Controllers::Playables {

namespace {

using Entity::Passables::ICharacterPassableHandler;
using Entity::Passables::PlayerPassableHandler;

constexpr int kTakenOut = 2;
constexpr int kTopUpFrames = 5;

// AIs kept by the first and the second onboarding, by saved level; a level
// past the table keeps them all.
constexpr int kFirstOnboardingKeeps[] = {1, 2, 3, 4, 4, 4};
constexpr int kSecOnboardingKeeps[] = {1, 1, 2, 2, 3, 3, 4, 4, 4};

// The upper bound is excluded, so seeds run from -100 to 99.
int SeedFromHundred() { return engine::Random::Range(-100, 100); }

// Casting a null pointer gives null, so an empty passable and one without information both return
// null. Callers have to test the result.
DataHolders::PassableInformation* InformationOf(Entity::Passables::IPassable* passable) {
  auto* holder = dynamic_cast<Entity::Passables::IPassableInfoHolder*>(passable);
  return holder ? holder->PassableInformation() : nullptr;
}

}  // namespace

void AIHackHandler::Awake() {
  Transform = transform();
  // SwitchOff counts down from here: taking out two in Start leaves 4.
  CharacterCount = 6;
}

void AIHackHandler::OnEnable() {
  // Removed only when destroyed; taken off first so a re-enable never doubles it.
  PlayerPassableHandler::OnPlayerStageChange.Remove(this, &AIHackHandler::OnPlayerStageChange);
  PlayerPassableHandler::OnPlayerStageChange.Add(this, &AIHackHandler::OnPlayerStageChange);
  UI::WinLoseController::OnLevelFinish.Remove(this, &AIHackHandler::OnLevelFinish);
  UI::WinLoseController::OnLevelFinish.Add(this, &AIHackHandler::OnLevelFinish);
}

void AIHackHandler::OnDestroy() {
  PlayerPassableHandler::OnPlayerStageChange.Remove(this, &AIHackHandler::OnPlayerStageChange);
  UI::WinLoseController::OnLevelFinish.Remove(this, &AIHackHandler::OnLevelFinish);
}

void AIHackHandler::Start() {
  // The list is gathered before any AI is switched off, and only a copy is shuffled, so the
  // records below cover the removed AIs too. The activity test in OnPlayerStageChange keeps those
  // from being chosen.
  const std::vector<AICharacterCollectibleHandler*> ais = GetAllAIs();
  std::vector<AICharacterCollectibleHandler*> shuffled = ais;
  Utility::CollectionRandomiser::ShuffleArray(shuffled, SeedFromHundred());
  // A race with fewer AIs (a duel, a boss arena) loses only those it has.
  const size_t out = std::min(shuffled.size(), static_cast<size_t>(kTakenOut));
  for (size_t i = 0; i < out; ++i) {
    SwitchOff(shuffled[i]);
    shuffled[i]->transform()->SetPosition(kOutOfRacePosition);
  }
  AiReady();

  _aiHackDatas.clear();
  for (AICharacterCollectibleHandler* ai : ais)
    _aiHackDatas.emplace_back(ai, ai->GetComponent<ICharacterPassableHandler>(),
                              ai->GetComponent<Actions::Movement::CharacterControllerMovementBase>());
}

std::vector<AIHackHandler::AICharacterCollectibleHandler*> AIHackHandler::GetAllAIs() const {
  return GetComponentsInChildren<AICharacterCollectibleHandler>();
}

// Each call lowers CharacterCount by one, so the same AI must not be passed twice.
void AIHackHandler::SwitchOff(AICharacterCollectibleHandler* ai) {
  engine::GameObject* go = ai->gameObject();
  go->SetActive(false);
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(false);
  --CharacterCount;
}

void AIHackHandler::KeepOnly(int keep) {
  std::vector<AICharacterCollectibleHandler*> ais = GetAllAIs();
  Utility::CollectionRandomiser::ShuffleArray(ais, SeedFromHundred());
  // Since the list is shuffled, those kept are random. With 5 AIs and keep 3, indices 3 and 4 are
  // switched off; a keep of 5 or more removes none, and a negative one counts as 0.
  for (size_t i = static_cast<size_t>(std::max(keep, 0)); i < ais.size(); ++i) SwitchOff(ais[i]);
}

void AIHackHandler::SetAIsUpToFirstOnboarding(int maxLevel) {
  const int level = Save::SaveSystem::Level();
  // maxLevel itself is still included. Level 2 keeps 3 AIs; level 6 lies past the table and
  // changes nothing, whatever maxLevel is.
  if (level > maxLevel || level < 0 || level >= static_cast<int>(std::size(kFirstOnboardingKeeps))) return;
  KeepOnly(kFirstOnboardingKeeps[level]);
}

void AIHackHandler::SetAIsUpToSecOnboarding(int maxLevel) {
  const int level = Save::SaveSystem::Level();
  if (level > maxLevel || level < 0 || level >= static_cast<int>(std::size(kSecOnboardingKeeps))) return;
  KeepOnly(kSecOnboardingKeeps[level]);
}

// Seconds before the catch-up, shorter at higher levels. The bounds mix < and <=: level 5 waits
// 10, level 6 waits 7, level 20 still 7, level 21 waits 6, level 33 waits 5, and from level 60 the
// time is random.
float AIHackHandler::WaitTime(int savedLevel) {
  if (savedLevel < 6) return 10.f;
  if (savedLevel <= 20) return 7.f;
  if (savedLevel <= 32) return 6.f;
  if (savedLevel < 60) return 5.f;
  return engine::Random::Range(2.f, 5.f);
}

void AIHackHandler::OnLevelFinish(bool) { levelFinished_ = true; }

bool AIHackHandler::LevelOver() const {
  return levelFinished_ || Entity::Environment::LevelEnd::LevelEndBehaviourBase::_levelEnded;
}

bool AIHackHandler::InRace(const AIHackData& ai) {
  auto* movement = ai.MovementBase.get();
  // The passable handler is held as an interface, so the cast to Behaviour is what gives access to
  // its enabled state.
  auto* handler = dynamic_cast<engine::Behaviour*>(ai.CharacterPassableHandler.get());
  return movement && movement->gameObject()->activeInHierarchy() && handler && handler->isActiveAndEnabled();
}

void AIHackHandler::OnPlayerStageChange(int stage, IPassable* passable, int passAmount) {
  if (stage == 3) return;
  // After a finish or the player's elimination nobody needs catching up.
  if (LevelOver() || !passable) return;
  // The search below takes the first match, so shuffling makes the choice among equal candidates
  // random.
  Utility::CollectionRandomiser::ShuffleArray(_aiHackDatas, engine::Random::Range(INT_MIN, INT_MAX));

  // One AI on the player's new stage is enough to call off the catch-up. This test goes by
  // StageIndex alone and does not ask whether that AI is active.
  for (const AIHackData& ai : _aiHackDatas)
    if (auto* h = ai.CharacterPassableHandler.get(); h && h->StageIndex() == stage) return;

  // The stage the player came from: reaching stage 2 with a passAmount of 1 gives 1.
  const int behind = stage - passAmount;
  const AIHackData* chosen = nullptr;
  for (const AIHackData& ai : _aiHackDatas) {
    auto* h = ai.CharacterPassableHandler.get();
    if (!h || h->StageIndex() != behind) continue;
    auto* b = dynamic_cast<engine::Behaviour*>(h);
    if (!b || !b->isActiveAndEnabled()) continue;
    auto* interactable = ai.Interactable.get();
    if (interactable && interactable->_interactionStatus() == Interactions::InteractionStatus::FellDown) continue;
    chosen = &ai;
    break;
  }
  if (!chosen || !chosen->MovementBase) return;

  auto* selector = chosen->MovementBase->GetComponent<DataHolders::IColorSelector>();
  const engine::Color colour = selector ? selector->Color() : engine::Color();

  Entity::Passables::PassableHolder* holder = Arena::GetPassableHolderFromIndex(behind);
  if (!holder) return;
  std::vector<std::pair<IPassable*, float>> ranked;
  for (const auto& ref : holder->Passables) {
    IPassable* q = ref.get();
    if (!q) continue;
    DataHolders::PassableInformation* info = InformationOf(q);
    // A passable without information ranks with 0 and is refused in the second loop anyway.
    ranked.emplace_back(q, info ? info->GetColorRatio(colour) : 0.f);
  }
  // Highest share of the AI's colour first, equal shares in the holder's order: 0.2, 0.6, 0.6
  // becomes second, third, first.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  IPassable* target = nullptr;
  for (const auto& [q, ratio] : ranked) {
    DataHolders::PassableInformation* info = InformationOf(q);
    // typeid compares the exact runtime type, so a class derived from the player's passable type
    // does not match.
    if (info && info->isHackable && typeid(*q) == typeid(*passable)) {
      target = q;
      break;
    }
  }
  if (!target) return;

  // The chosen record is copied into the routine, because the next stage change shuffles the
  // vector while the routine is still waiting.
  StartRoutine(Waiting(WaitTime(Save::SaveSystem::Level()), target, *chosen, colour, behind));
}

engine::Routine AIHackHandler::Waiting(float wait, engine::Ref<IPassable> passable, AIHackData ai,
                                       engine::Color colour, int stage) {
  co_await engine::Wait(wait);
  if (Entity::Environment::LevelEnd::StandingHolder::worked || LevelOver()) co_return;
  // Pointers are taken from the references only after the wait, as each part may have been
  // destroyed meanwhile.
  auto* handler = ai.CharacterPassableHandler.get();
  auto* movement = ai.MovementBase.get();
  auto* stack = ai.HackableCollectibleHandler.get();
  IPassable* q = passable.get();
  if (!handler || !movement || !stack || !q) co_return;
  if (handler->StageIndex() != stage) {
    engine::Log::Warning("Hacked guy came out already, coroutine canceled.");
    co_return;
  }
  // An AI eliminated during the wait keeps its stage; it stays out.
  if (!InRace(ai)) co_return;
  DataHolders::PassableInformation* info = InformationOf(q);
  if (!info || !info->inRef) co_return;

  // The controller is off while the AI is moved; TopUp switches it on again.
  if (auto* cc = movement->GetComponent<engine::CharacterController>()) cc->SetEnabled(false);
  movement->transform()->SetPosition(info->inRef->position());

  const int steps = info->PlacerCount();
  // Done before topUp is worked out, so ballCount below reflects the stack after this call.
  if (steps == 0) stack->JustExplodeCollectibles(1.f, movement->transform()->position(), 1.f, true);
  int own = 0;
  for (const auto& [c, count] : info->ColorsOnPassable())
    if (Entity::Collectibles::ColorsEqual(c, colour)) own = count;
  // For 20 steps, 6 of them already in the AI's colour, 5 balls on the stack and a random extra of
  // 2 (range 0 to 3), this gives 20 - 6 + 2 - 5 = 11. A colour not found on the passable leaves
  // own at 0.
  const int topUp = steps - own + engine::Random::Range(0, 4) - stack->ballCount();
  StartRoutine(TopUp(std::move(ai), topUp, std::move(passable)));
}

engine::Routine AIHackHandler::TopUp(AIHackData ai, int topUp, engine::Ref<IPassable> passable) {
  auto* movement = ai.MovementBase.get();
  if (!movement) co_return;
  if (auto* cc = movement->GetComponent<engine::CharacterController>()) cc->SetEnabled(true);
  if (auto* stack = ai.HackableCollectibleHandler.get()) stack->AddHackyCollectible(topUp);
  // Back to 1 at the AI's next stage change.
  movement->SetSpeedMultiplier(2.f);

  for (int i = 0; i < kTopUpFrames; ++i) co_await engine::NextFrame();
  // An AI eliminated or a race finished during these frames gets no target. Only the references
  // are used from here on, not the movement pointer from before the wait.
  if (LevelOver() || !InRace(ai)) co_return;
  DataHolders::PassableInformation* info = InformationOf(passable.get());
  Entity::AITargets::IAITarget* target = info ? info->AITarget.get() : nullptr;
  // An AI with a TargetFinder gets the target at once, together with the Releasing status;
  // otherwise Hack passes it to the state-machine brain, which takes it a frame later. The target
  // may be null if the passable is gone.
  if (auto* finder = ai.Finder.get())
    finder->SetTarget(target, Utility::TargetFinder::Status::Releasing);
  else if (auto* brain = ai.BehaviourHandler.get())
    brain->Hack(target);
}

}  // namespace Kvh::Controllers::Playables
