#include "app/Autoplay.h"
#include "app/CastleProgress.h"
#include "app/FloorButtonPilot.h"
#include "app/JoystickPilot.h"
#include "app/CastleMapTaps.h"
#include "app/CastleRewardTaps.h"
#include "app/LanguageTaps.h"
#include "app/OfferTaps.h"
#include "app/RewardTaps.h"
#include "app/BonusTaps.h"
#include "game/core/GameStateHandler.h"
#include "app/SettingsTaps.h"
#include "app/ResultChoice.h"
#include "app/ShopTaps.h"
#include "app/SkinProgressTaps.h"
#include "app/SnowTaps.h"
#include "app/UIEndTaps.h"
#include "app/VisualChoice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/results/UIEnd.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/monetization/framework/InterstitialRequestEventChannel.h"
#include "game/monetization/framework/InterstitialShower.h"
#include "game/monetization/framework/RewardedShower.h"
#include "game/results/EndCanvas.h"
#include "game/results/EndingObjectHandler.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/BonusLevelEndBehaviour.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/ReviveCanvas.h"
#include "game/results/WinLoseController.h"
#include "game/ui/LoadingScreenCanvas.h"
#include "game/ui/SagaMapUI.h"
#include "game/ui/SagaStage.h"
#include "game/ui/UIStart.h"

namespace app {

using Kvh::Actions::Movement::PlayerMovement;
using Kvh::Controllers::UI::WinLoseController;
using Kvh::Entity::Destroyers::PlayerCharacterDestroyer;
using Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour;

namespace {

constexpr float kStartDelaySeconds = 1.f;
// How long a screen is shown before the driver taps it.
constexpr float kTapDelaySeconds = 0.5f;

std::string Format(const char* fmt, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, static_cast<double>(v));
  return buf;
}

PlayerMovement* Player() { return engine::FindObjectOfType<PlayerMovement>(); }

// The player's stage, 1 for the floor the race starts on; -1 without a player.
int PlayerStage() {
  PlayerMovement* player = Player();
  auto* handler = player ? player->GetComponent<Kvh::Entity::Passables::ICharacterPassableHandler>() : nullptr;
  return handler ? handler->StageIndex() + 1 : -1;
}

using PlayerStack = Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;

PlayerStack* StackOf(PlayerMovement* player) { return player ? player->GetComponent<PlayerStack>() : nullptr; }

std::string ArenaName() {
  if (auto* arena = engine::FindObjectOfType<::Arena>(true)) return arena->gameObject()->name();
  return engine::SceneManager::GetActiveScene().name();
}

using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialData;
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialRequestEventChannel;
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialShower;

// An ad asked for and not yet closed: the player waits it out before the
// next tap.
bool AdOnScreen() {
  auto* interstitials = engine::FindObjectOfType<InterstitialShower>();
  auto* rewarded = engine::FindObjectOfType<MorvestaFramework::Monetization::Ads::Rewarded::RewardedShower>();
  return (interstitials && interstitials->IsAdPending()) || (rewarded && rewarded->IsPending());
}

constexpr const char* kStartButton = "StartButton";

// The start tap as the start screen makes it: the "StartButton" interstitial
// goes first and its after-callback starts the race; where the fire-RV group
// drops that request, or nothing shows ads, the race starts at once. The
// flag is set once the race has started.
void StartTap(const std::shared_ptr<bool>& started) {
  // The start screen's own control, or its saga map's current stage when the
  // setting "autoplay.startFrom" is "saga" and the map is shown.
  if (auto* screen = engine::FindObjectOfType<UIStart>()) {
    auto token = std::make_shared<engine::EventToken>();
    *token = Kvh::Core::GameManager::Playable.Add([started, token] {
      *started = true;
      Kvh::Core::GameManager::Playable.Remove(*token);
    });
    SagaStage* stage = screen->sagaMap && screen->sagaMap->isActiveAndEnabled() ? screen->sagaMap->_currentLevelSagaStage.get() : nullptr;
    if (engine::Settings::GetString("autoplay.startFrom", "button") == "saga" && stage && stage->_selectStageButton)
      stage->_selectStageButton->Click();
    else
      screen->ActivateCounter();
    return;
  }
  auto start = [started] {
    engine::Time::SetTimeScale(1.f);
    if (auto* ui = ::UIManager::instance.get()) ui->StartToGameCanvas();
    Kvh::Core::GameManager::StartGame();
    *started = true;
  };
  if (InterstitialShower::IsDroppedByFireGroup(kStartButton) || !InterstitialRequestEventChannel::OnRequest.HasSubscribers()) {
    start();
    return;
  }
  InterstitialData data;
  data.interstitialName = kStartButton;
  data.InterstitialCallbackData.OnInterstitialClose = start;
  InterstitialRequestEventChannel::InvokeEvent(data);
}

}  // namespace

std::string LevelReport::EndText() const {
  switch (end) {
    case PlayerEnd::Finished: return "finished at place " + std::to_string(place);
    case PlayerEnd::Beaten: return "beaten to the finish at place " + std::to_string(place);
    case PlayerEnd::Eliminated: return "eliminated at stage " + std::to_string(stage);
    case PlayerEnd::Fell: return "fell";
    case PlayerEnd::Unfinished: break;
  }
  return "unfinished";
}

std::string LevelReport::Line() const {
  return "level " + std::to_string(level) + "  arena " + arena + "  " + EndText() + "  snow race " +
         (snowRace ? "yes" : "no") + "  blocks " + std::to_string(blocks) + "  time " + Format("%.2f", seconds) +
         "s  rides ladder " + std::to_string(rides.ladder) + " slide " + std::to_string(rides.slide) + " lift " +
         std::to_string(rides.lift) + " trampoline " + std::to_string(rides.trampoline) + "  choice " + choice +
         "  coins " + std::to_string(coins) + (castle.empty() ? "" : "  " + castle) + "  result " + result;
}

Autoplay::Autoplay(Options options) : options_(options) {}

void Autoplay::Step() {
  // Frames run as fast as they can: nothing waits on the wall clock.
  engine::Application::Step(options_.dt);
  ++frames_;
}

bool Autoplay::StepUntil(const std::function<bool()>& pred, float seconds) {
  const long limit = static_cast<long>(std::ceil(seconds / options_.dt));
  for (long i = 0; i < limit; ++i) {
    if (pred()) return true;
    if (engine::Application::quitRequested()) return false;
    Step();
  }
  return pred();
}

bool Autoplay::TakeControls() {
  PlayerMovement* player = Player();
  if (!player) return false;
  engine::Joystick* joystick = player->joystick.get();
  if (!joystick) {
    joystick = engine::FindObjectOfType<engine::Joystick>(true);
    if (!joystick) return false;
    player->joystick = joystick;
  }
  engine::GameObject* runner = player->gameObject();
  if (runner->GetComponent<JoystickPilot>()) return true;
  // The pilot goes first: the brain finds its path requester when it wakes.
  runner->AddComponent<JoystickPilot>()->joystick = joystick;
  runner->AddComponent<Kvh::Utility::TargetFinder>();
  if (FloorButtonPilot::Enabled()) runner->AddComponent<FloorButtonPilot>();
  return true;
}

std::vector<LevelReport> Autoplay::Run(const std::function<void(const LevelReport&)>& onLevel) {
  std::vector<LevelReport> reports;
  allEnded_ = false;

  bool finished = false;
  bool won = false;
  int place = -1;
  const auto finishToken = WinLoseController::OnLevelFinish.Add([&](bool w) {
    finished = true;
    won = w;
  });
  const auto placeToken = WinLoseController::OnLevelFinishAs.Add([&](int p) { place = p; });
  // The bonus level ends as a win of its own, without the level-end decision.
  bool bonusEnded = false;
  const auto bonusToken = Kvh::Entity::Environment::LevelEnd::BonusLevelEndBehaviour::OnBonusEnd.Add([&](bool) {
    finished = true;
    won = true;
    bonusEnded = true;
  });
  // What ended the level for the player, first cause first.
  std::optional<PlayerEnd> cause;
  int eliminatedAt = -1;
  const auto eliminatedToken = PlayerCharacterDestroyer::OnPlayerEliminated.Add([&] {
    if (cause) return;
    cause = PlayerEnd::Eliminated;
    eliminatedAt = PlayerStage();
  });
  // The revive screen is declined: the fall ends the level.
  float reviveShownAt = -1.f;
  const auto reviveToken = PlayerLevelEndBehaviour::OnReviveScreen.Add([&](bool) {
    reviveShownAt = engine::Time::unscaledTime();
    if (!cause) cause = PlayerEnd::Fell;
  });
  RideTally rides;
  int sceneLoads = 0;
  const auto loadToken = engine::SceneManager::sceneLoaded.Add([&](engine::Scene, engine::LoadSceneMode) { ++sceneLoads; });

  VisualChoice::BeforeLevel(0);
  engine::SceneManager::LoadScene(0);
  Step();
  bool ok = StepUntil([] { return engine::SceneManager::ActiveIndex() > 0 && !engine::SceneManager::LoadPending(); },
                      options_.maxWaitSeconds);
  if (!ok) engine::Log::Error("Autoplay: the boot never reached a level scene");

  RewardTaps rewardTaps;
  for (int i = 0; ok && i < options_.levels; ++i) {
    // A walk in the castle map reloads the level scene before the race.
    CastleMapTaps::BeforeLevel(i, [this](const std::function<bool()>& p, float s) {
      return StepUntil([&] { CastleRewardTaps::InMap(); return p(); }, s);
    });
    rewardTaps.NewLevel();
    LevelReport report;
    report.level = Kvh::Save::SaveSystem::Level() + 1;
    // Let the scene settle (arena placement, graph load) before the start tap.
    StepUntil([] { return false; }, kStartDelaySeconds);
    report.arena = ArenaName();
    if (engine::SceneManager::GetActiveScene().name() == "BonusScene")
      report.arena += GameStateHandler::GameState == ::GameState::Boss ? " (escape)" : " (bonus)";
    if (!TakeControls()) engine::Log::Error("Autoplay: no player runner or joystick in " + report.arena);
    report.snowRace = Kvh::Save::SaveSystem::SnowRace() == 1;
    finished = false;
    bonusEnded = false;
    place = -1;
    cause.reset();
    eliminatedAt = -1;
    if (!StepUntil([] { return !Kvh::UI::LoadingScreenCanvas::AnyOnScreen(); }, options_.maxWaitSeconds))
      engine::Log::Error("Autoplay: the loading screen never hid in " + report.arena);
    // A shop item paid by a video plays it before the race.
    ShopTaps::BeforeRace(i);
    StepUntil([] { return !AdOnScreen(); }, options_.maxWaitSeconds);
    LanguageTaps::BeforeRace(i);
    SettingsTaps::BeforeRace(i);
    OfferTaps::BeforeRace(i);
    rewardTaps.BeforeRace();
    CastleRewardTaps::BeforeRace([this](const std::function<bool()>& p, float s) { return StepUntil(p, s); });
    SnowTaps::BeforeRace();
    BonusTaps bonusTaps;
    const auto started = std::make_shared<bool>(false);
    StartTap(started);
    // The race starts when the start interstitial has closed.
    StepUntil([&] { return *started; }, options_.maxWaitSeconds);
    if (!*started) engine::Log::Error("Autoplay: the start tap never started the race in " + report.arena);
    rides.Watch();

    const float start = engine::Time::time();
    int carried = 0;
    // Watched every frame: looked up once.
    const engine::Ref<PlayerStack> stack(StackOf(Player()));
    const bool ended = StepUntil(
        [&] {
          if (finished) return true;
          bonusTaps.DuringRace();
          CastleRewardTaps::DuringRace();
          SettingsTaps::InRace();
          if (reviveShownAt >= 0.f && engine::Time::unscaledTime() - reviveShownAt >= kTapDelaySeconds) {
            const auto tap = rewardTaps.Revive();
            if (tap != RewardTaps::ReviveTap::None) reviveShownAt = -1.f;
            // Back in the race: a later end is not the fall's.
            if (tap == RewardTaps::ReviveTap::Revived) cause.reset();
          }
          // The cube touch throws the stack off as it ends the level.
          if (!Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::_levelEnded) carried = stack ? stack->ballCount() : 0;
          return false;
        },
        options_.maxRaceSeconds);
    rides.Stop();
    report.seconds = engine::Time::time() - start;
    report.blocks = carried;
    report.rides = rides.counts();
    report.result = ended ? (won ? "win" : "loss") : "unfinished";
    if (ended && won) report.castle = CastleProgress::Line();
    if (!ended) {
      report.end = PlayerEnd::Unfinished;
    } else if (won) {
      report.end = PlayerEnd::Finished;
    } else {
      report.end = cause.value_or(PlayerEnd::Beaten);
    }
    // A place along the track means something only to a runner still racing.
    if (report.end == PlayerEnd::Finished || report.end == PlayerEnd::Beaten) report.place = place;
    if (report.end == PlayerEnd::Eliminated) report.stage = eliminatedAt;
    reports.push_back(report);
    // Before the end screens lead on to the next scene.
    if (i + 1 < options_.levels) VisualChoice::BeforeLevel(i + 1);
    if (!ended) {
      if (onLevel) onLevel(report);
      ok = false;
      break;
    }
    // The end screen opens on the publisher's answer.
    const int opened = EndCanvas::instance ? EndCanvas::instance->openCount : 0;
    StepUntil([&] { return EndCanvas::instance && EndCanvas::instance->openCount > opened; }, options_.maxWaitSeconds);
    StepUntil([] { return !AdOnScreen(); }, options_.maxWaitSeconds);
    // The result panel's no-thanks takes the plain prize once it shows; the
    // panel then pays and hands on to the next screen by itself.
    const int loadsBefore = sceneLoads;
    engine::Ref<EndingObjectHandler> panel(bonusEnded ? nullptr : EndingObjectHandler::Waiting());
    engine::Ref<Kvh::UI::UIEnd> alternative(bonusEnded || panel ? nullptr : UIEndTaps::Waiting());
    if (bonusEnded) {
      if (!StepUntil([&] { return bonusTaps.PanelStep(); }, options_.maxWaitSeconds))
        engine::Log::Error("Autoplay: the bonus panel paid nothing in " + report.arena);
      report.choice = bonusTaps.choice();
      report.coins = bonusTaps.coins();
    } else if (alternative) {
      if (!StepUntil([&] { return UIEndTaps::Step(alternative.get()); }, options_.maxWaitSeconds))
        engine::Log::Error("Autoplay: the alternative end panel paid nothing in " + report.arena);
      report.choice = "no thanks";
      if (alternative) report.coins = std::max(0, alternative->paidCoins);
    } else if (panel) {
      StepUntil([&] { return !panel || (panel->noThanksButton && panel->noThanksButton->gameObject()->activeInHierarchy()); },
                options_.maxWaitSeconds);
      // The setting's choice, as a player who watched the panel; a video
      // that pays nothing leaves the plain prize.
      const float look = ResultChoice::LookSeconds();
      if (look > 0.f) StepUntil([] { return false; }, look);
      std::string choice = panel ? ResultChoice::Press(panel.get()) : "";
      if (!choice.empty()) StepUntil([&] { return !panel || panel->paid(); }, options_.maxWaitSeconds);
      if (panel && !panel->paid()) {
        if (!choice.empty()) engine::Log::Warning("Autoplay: the " + choice + " paid nothing in " + report.arena);
        choice = "no thanks";
        if (panel->noThanksButton) panel->noThanksButton->Click();
      }
      report.choice = panel ? ResultChoice::Describe(panel.get(), choice) : choice;
      if (!panel || panel->paidCoins < 0) engine::Log::Error("Autoplay: the result panel paid nothing in " + report.arena);
      if (panel) report.coins = std::max(0, panel->paidCoins);
    } else {
      engine::Log::Error("Autoplay: no result panel waits on the end screen in " + report.arena);
    }
    reports.back().coins = report.coins;
    reports.back().choice = report.choice;
    // Not before: a won level and its prize are stored by then, and on disk
    // once this frame ends.
    Step();
    if (onLevel) onLevel(report);
    if (i + 1 == options_.levels) break;
    if (!panel && !alternative) Kvh::Core::GameManager::LoadNextScene();
    ok = StepUntil(
        [&] {
          SkinProgressTaps::AfterFrame();
          rewardTaps.AfterFrame();
          SnowTaps::AfterFrame();
          return sceneLoads > loadsBefore && !engine::SceneManager::LoadPending();
        },
        options_.maxWaitSeconds);
    if (!ok) engine::Log::Error("Autoplay: the end screen never led on from " + report.arena);
  }

  WinLoseController::OnLevelFinish.Remove(finishToken);
  WinLoseController::OnLevelFinishAs.Remove(placeToken);
  Kvh::Entity::Environment::LevelEnd::BonusLevelEndBehaviour::OnBonusEnd.Remove(bonusToken);
  PlayerLevelEndBehaviour::OnReviveScreen.Remove(reviveToken);
  PlayerCharacterDestroyer::OnPlayerEliminated.Remove(eliminatedToken);
  engine::SceneManager::sceneLoaded.Remove(loadToken);
  allEnded_ = static_cast<int>(reports.size()) == options_.levels;
  for (const auto& r : reports)
    if (r.result == "unfinished") allEnded_ = false;
  return reports;
}

}  // namespace app
