/*
 * Turns the end of a level into dances, standings, events and an open end screen, then advances
 * the saved progress. OnLevelEnd works from the stored finishing order and passes the result to
 * GameEndHandle, either directly or through the publisher's callback. Loading a scene with a
 * positive build index clears the stored runners, so one level's order doesn't reach the next.
 * That load also decides whether the rating prompt appears.
 */
#include "game/results/WinLoseController.h"
#include "game/results/UIEnd.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathPool.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/CharacterDestroyerBase.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/EndCanvas.h"
#include "game/results/GiftPopupObject.h"
#include "game/results/LossObjectHandler.h"
#include "game/results/WinObjectHandler.h"
#include "game/ui/PlayerCanvasHandler.h"
#include "platform/Platform.h"

namespace Kvh::Controllers::UI {

using Playables::ActionController;

namespace {
constexpr int kCastleMapScene = 11;
constexpr int kNonWinnerDance = 4;

void PlayResultSound(bool won) {
  auto* sound = Core::SoundManager::instance.get();
  if (!sound) return;
  if (won)
    sound->PlayWinSound();
  else
    sound->PlayFailSound();
}

std::string NickOf(ActionController* runner) {
  auto* tag = runner->GetComponentInChildren<PlayerCanvasHandler>(true);
  return tag ? tag->Nick : std::string();
}
}  // namespace

// The order of the list is the result: index 0 is first place.
void WinLoseController::SetCharacters(const std::vector<ActionController*>& list) {
  characters.clear();
  for (auto* c : list) characters.emplace_back(c);
}

void WinLoseController::OnLevelEnd(bool isSuccesfull) {
  // This scene leaves before any standings, events or progress are touched.
  if (engine::SceneManager::ActiveIndex() == kCastleMapScene) return;
  PlayerGAHandler::playable = false;
  int playerIndex = -1;

  // Runners freed since the podium stored them are dropped, not sorted.
  std::erase_if(characters, [](const engine::Ref<ActionController>& c) { return !c; });
  if (characters.empty()) {
    std::vector<ActionController*> found;
    if (auto* root = Playables::AIHackHandler::Transform.get())
      found = root->gameObject()->GetComponentsInChildren<ActionController>(true);
    // Without a stored order the runner furthest along z counts as first; equal positions keep the
    // order in which they were found.
    std::stable_sort(found.begin(), found.end(), [](ActionController* a, ActionController* b) {
      return a->transform()->position().z > b->transform()->position().z;
    });
    SetCharacters(found);
  }
  IsSuccessful = isSuccesfull;

  // Holds places 1 to 3, plus the player's own row when it lies lower: a player at index 5 gives
  // the keys 1, 2, 3 and 6.
  Standings standings;
  for (size_t i = 0; i < characters.size(); ++i) {
    ActionController* runner = characters[i].get();
    auto* destroyer = runner->GetComponent<Entity::Destroyers::CharacterDestroyerBase>();
    const bool isPlayer = dynamic_cast<Entity::Destroyers::PlayerCharacterDestroyer*>(destroyer) != nullptr;
    int dance = kNonWinnerDance;
    // First place alone gets a random dance, unless it is the player in a lost level, who dances
    // like the others.
    if (i == 0 && !(isPlayer && !isSuccesfull)) dance = engine::Random::Range(0, 4);
    if (destroyer) destroyer->Animate(dance);

    const int place = static_cast<int>(i) + 1;
    if (i < 3) {
      // A runner without a name tag leaves its place out of the map, so readers can't assume that
      // 1 to 3 are present. The player's place is noted either way.
      if (runner->GetComponentInChildren<PlayerCanvasHandler>(true)) standings[place] = NickOf(runner);
      if (isPlayer) playerIndex = place;
    } else if (isPlayer && playerIndex == -1) {
      playerIndex = place;
      standings[place] = NickOf(runner);
    }
  }

  // Listeners hear of the finish before the end screen opens; the place is still -1 if no player
  // was among the runners.
  OnLevelFinishAs(playerIndex);
  OnLevelFinish(isSuccesfull);

  // The flag skips the publisher and the play record for one level end and is used up here.
  if (Core::GameManager::cantSendEvent) {
    PlayResultSound(isSuccesfull);
    Core::GameManager::cantSendEvent = false;
    GameEndHandle(isSuccesfull, standings, playerIndex);
    return;
  }
  // Reported levels are one above the saved value: a saved 6 goes out as 7. It is read before
  // GameEndHandle can raise the saved level.
  const int level = Save::SaveSystem::Level() + 1;
  // The result is captured by value, so the callback doesn't depend on this method's locals if it
  // is answered later.
  auto callback = [isSuccesfull, standings, playerIndex] {
    GameEndHandle(isSuccesfull, standings, playerIndex);
    PlayResultSound(isSuccesfull);
  };
  if (isSuccesfull)
    platform::Publisher().LevelCompleted(level, callback);
  else
    platform::Publisher().LevelFailed(level, callback);
  // The play record goes in now, not on the SDK's answer.
  PlayerGAHandler::LevelFinished(isSuccesfull);
}

void WinLoseController::GameEndHandle(bool isSuccesfull, const Standings& standings, int playerIndex) {
  if (auto* ui = ::UIManager::instance.get()) {
    ui->GameToEndCanvas();
    ui->ReviveToEndCanvas();
  }
  if (auto* canvas = EndCanvas::instance.get()) {
    canvas->OpenCanvas(false, isSuccesfull);
    EndingObjectHandler* handler = nullptr;
    // If the alternative panel is chosen but the canvas has none, the normal win or loss handler
    // takes over.
    auto* alternative = Kvh::UI::UIEnd::Chosen() ? canvas->GetComponentInChildren<Kvh::UI::UIEnd>(true) : nullptr;
    if (alternative)
      alternative->Open(isSuccesfull, standings, playerIndex);
    else if (isSuccesfull)
      handler = canvas->GetComponentInChildren<WinObjectHandler>(true);
    else
      handler = canvas->GetComponentInChildren<LossObjectHandler>(true);
    if (handler) handler->SetTexts(isSuccesfull, standings, playerIndex);
  }
  // The event must go out before the level is raised below, or a win at saved level 6 would be
  // reported as 8 instead of 7.
  platform::GameAnalytics().NewProgressionEvent(
      isSuccesfull ? platform::ProgressionStatus::Complete : platform::ProgressionStatus::Fail,
      std::to_string(Save::SaveSystem::Level() + 1));
  // Only a win without a target level moves progress on, and an in-game event raises its own
  // counter instead of the saved level.
  if (isSuccesfull && !Core::GameManager::TargetLevelIndex) {
    if (Core::GameManager::IsInGameEvent())
      Core::GameManager::SetInGameEventLevel(Core::GameManager::InGameEventLevel() + 1);
    else
      Save::SaveSystem::SetLevel(Save::SaveSystem::Level() + 1);
  }
  engine::PathPool::Clear();
}

void WinLoseController::OnEnable() {
  engine::SceneManager::sceneLoaded.Add(this, &WinLoseController::OnActiveSceneChanged);
}

void WinLoseController::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove(this, &WinLoseController::OnActiveSceneChanged);
}

void WinLoseController::OnActiveSceneChanged(engine::Scene scene, engine::LoadSceneMode) {
  IsSuccessful = false;
  // Build index 0 resets the success flag but keeps the stored runners and leaves the gift popup
  // as it is.
  if (scene.buildIndex() <= 0) return;
  GiftPopupObject* gift = engine::FindObjectOfType<GiftPopupObject>(true);
  if (gift) gift->gameObject()->SetActive(false);
  characters.clear();
  const int level = Save::SaveSystem::Level();
  const bool rateUs = std::find(rateUsLevels.begin(), rateUsLevels.end(), level) != rateUsLevels.end();
  // Remembering the last prompted level keeps a replay of that level from prompting again. The
  // popup was hidden above, so it shows only when this check passes.
  if (rateUs && level != Save::SaveSystem::LastPromptIndex()) {
    Save::SaveSystem::SetLastPromptIndex(level);
    if (gift) gift->gameObject()->SetActive(true);
    if (auto* ui = ::UIManager::instance.get()) ui->TogglePromoObject(false);
  }
}

}  // namespace Kvh::Controllers::UI
