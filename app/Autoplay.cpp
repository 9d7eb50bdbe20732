#include "app/Autoplay.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Joystick.h"
#include "engine/web/WebRequest.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/CollectibleSpawnAreaBase.h"
#include "game/gameplay/world/CollectibleSpawnerBase.h"
#include "game/gameplay/world/ICollectible.h"
#include "game/gameplay/world/PassableBase.h"
#include "game/results/EndCanvas.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/WinLoseController.h"

namespace app {

using Kvh::Actions::Movement::PlayerMovement;
using Kvh::Controllers::UI::WinLoseController;

namespace {

constexpr float kStartDelaySeconds = 1.f;
// Blocks further above or below than this lie on another floor.
constexpr float kSameFloor = 2.f;

std::string Format(const char* fmt, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, static_cast<double>(v));
  return buf;
}

PlayerMovement* Player() { return engine::FindObjectOfType<PlayerMovement>(); }

int CarriedBlocks(PlayerMovement* player) {
  auto* h = player ? player->GetComponent<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler>() : nullptr;
  return h ? h->ballCount() : 0;
}

std::string ArenaName() {
  if (auto* arena = engine::FindObjectOfType<::Arena>(true)) return arena->gameObject()->name();
  return engine::SceneManager::GetActiveScene().name();
}

}  // namespace

std::string LevelReport::Line() const {
  return "level " + std::to_string(level) + "  arena " + arena + "  place " + std::to_string(place) + "  blocks " +
         std::to_string(blocks) + "  time " + Format("%.2f", seconds) + "s  result " + result;
}

Autoplay::Autoplay(Options options) : options_(options) {}

void Autoplay::Step() {
  // While a web request is in flight a frame takes its real duration, so a
  // time-out in seconds spans as many frames as on a device.
  if (engine::WebRequest::ActiveCount() > 0)
    std::this_thread::sleep_for(std::chrono::duration<float>(options_.dt));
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

// Closer than this to a passable, the runner is on its way over it.
constexpr float kAtPassable = 3.f;

bool Autoplay::NextTarget(glm::vec3& target) {
  PlayerMovement* player = Player();
  if (!player) return false;
  const glm::vec3 at = player->transform()->position();
  auto* selector = player->GetComponent<Kvh::DataHolders::ColorSelector>();
  auto* stageHandler = player->GetComponent<Kvh::Entity::Passables::CharacterPassableHandler>();
  const int stage = stageHandler ? stageHandler->StageIndex() : 0;

  float best = std::numeric_limits<float>::max();
  bool found = false;
  if (selector && CarriedBlocks(player) < kBlocksBeforePassing) {
    for (const auto& entry : Kvh::Entity::Collectibles::CollectibleSpawnerBase::_collectibles) {
      auto* block = entry.collectible.get();
      if (!block || !block->OnGround()) continue;
      if (!Kvh::Entity::Collectibles::ColorsEqual(block->Color(), selector->Color())) continue;
      const glm::vec3 p = block->position();
      if (std::abs(p.y - at.y) > kSameFloor) continue;
      const float d = glm::distance(glm::vec3(p.x, 0, p.z), glm::vec3(at.x, 0, at.z));
      if (d < best) {
        best = d;
        target = p;
        found = true;
      }
    }
  }
  if (found) return true;
  for (auto* passable : engine::FindObjectsOfType<Kvh::Entity::Passables::PassableBase>()) {
    if (passable->StageIndex() != stage) continue;
    const glm::vec3 p = passable->transform()->position();
    const float d = glm::distance(p, at);
    if (d < best) {
      best = d;
      target = p;
      found = true;
    }
  }
  // At the passable: go on over it, towards the next stage's area.
  if (found && best < kAtPassable) {
    for (auto* area : engine::FindObjectsOfType<Kvh::Entity::Environment::CollectibleSpawnAreaBase>()) {
      if (area->StageIndex() != stage + 1) continue;
      target = area->transform()->position();
      return true;
    }
  }
  if (found) return true;
  // Nothing known on this stage: the track runs along +z.
  target = at + glm::vec3(0, 0, 10);
  return true;
}

void Autoplay::SteerPlayer() {
  PlayerMovement* player = Player();
  if (!player) return;
  engine::Joystick* joystick = player->joystick.get();
  if (!joystick) {
    joystick = engine::FindObjectOfType<engine::Joystick>(true);
    if (!joystick) return;
    player->joystick = joystick;
  }
  glm::vec3 target;
  if (!NextTarget(target)) return;
  glm::vec3 d = target - player->transform()->position();
  d.y = 0;
  if (glm::length(d) < 1e-3f) {
    joystick->ResetInput();
    return;
  }
  d = glm::normalize(d);
  joystick->SetInput({d.x, d.z});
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

  engine::SceneManager::LoadScene(0);
  Step();
  bool ok = StepUntil([] { return engine::SceneManager::ActiveIndex() > 0 && !engine::SceneManager::LoadPending(); },
                      options_.maxWaitSeconds);
  if (!ok) engine::Log::Error("Autoplay: the boot never reached a level scene");

  for (int i = 0; ok && i < options_.levels; ++i) {
    LevelReport report;
    report.level = Kvh::Save::SaveSystem::Level() + 1;
    // Let the scene settle (arena placement, graph load) before the start tap.
    StepUntil([] { return false; }, kStartDelaySeconds);
    report.arena = ArenaName();
    if (auto* ui = ::UIManager::instance.get()) ui->StartToGameCanvas();
    Kvh::Core::GameManager::StartGame();

    finished = false;
    place = -1;
    const float start = engine::Time::time();
    int carried = 0;
    const bool ended = StepUntil(
        [&] {
          if (finished) return true;
          // The cube touch throws the stack off as it ends the level.
          if (!Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::_levelEnded) carried = CarriedBlocks(Player());
          SteerPlayer();
          return false;
        },
        options_.maxRaceSeconds);
    report.seconds = engine::Time::time() - start;
    report.blocks = carried;
    report.place = place;
    report.result = ended ? (won ? "win" : "loss") : "unfinished";
    reports.push_back(report);
    if (onLevel) onLevel(report);
    if (!ended) {
      ok = false;
      break;
    }
    // The end screen opens on the publisher's answer; its continue loads the
    // next level.
    const int opened = EndCanvas::instance ? EndCanvas::instance->openCount : 0;
    StepUntil([&] { return EndCanvas::instance && EndCanvas::instance->openCount > opened; }, options_.maxWaitSeconds);
    if (i + 1 == options_.levels) break;
    Kvh::Core::GameManager::LoadNextScene();
    Step();
    ok = StepUntil([] { return !engine::SceneManager::LoadPending() && engine::SceneManager::ActiveIndex() > 0; },
                   options_.maxWaitSeconds);
  }

  WinLoseController::OnLevelFinish.Remove(finishToken);
  WinLoseController::OnLevelFinishAs.Remove(placeToken);
  allEnded_ = static_cast<int>(reports.size()) == options_.levels;
  for (const auto& r : reports)
    if (r.result == "unfinished") allEnded_ = false;
  return reports;
}

}  // namespace app
