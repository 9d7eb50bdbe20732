/*
 * Makes a detour through the castle map before selected levels and returns to a level scene. It
 * presses the map button, waits for the scene and its castles, steers the runner to up to four of
 * them, then presses the back button. Game frames advance only inside the caller's stepUntil, so
 * each wait is a condition polled per frame with a time limit. A failed walk is logged but still
 * goes on to the back button.
 */
#include "app/CastleMapTaps.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/results/castle/CastleMapBackButton.h"
#include "game/results/castle/CastleMapButton.h"
#include "game/results/castle/CastleSpawner.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/PlayerCastleMovement.h"
#include "game/ui/LoadingScreenCanvas.h"

namespace app {
namespace {

constexpr int kMapScene = 11;
constexpr float kWaitSeconds = 30.f;
// Long enough to reach a castle of the first world from the start.
constexpr float kWalkSeconds = 4.f;
// Beside the castle: its walls stop the runner short of its middle.
constexpr float kArrivedDistance = 8.f;

// Accepts a null owner, so a lookup can be passed in directly; a missing or inactive button gives
// false and no click.
bool Press(engine::Behaviour* owner) {
  auto* button = owner ? owner->GetComponent<engine::Button>() : nullptr;
  if (!button || !button->gameObject()->activeInHierarchy()) return false;
  button->Click();
  return true;
}

}  // namespace

bool CastleMapTaps::BeforeLevel(int levelIndex, const StepUntil& stepUntil) {
  const int every = engine::Settings::GetInt("autoplay.castleMap", 0, 0, 1000);
  // Levels are counted from one here: with a setting of 3, indexes 2, 5 and 8 make the visit.
  // Testing for zero first also keeps the remainder from dividing by zero.
  if (every <= 0 || (levelIndex + 1) % every != 0) return false;
  const int from = engine::SceneManager::ActiveIndex();
  if (!Press(engine::FindObjectOfType<CastleMapButton>())) {
    engine::Log::Warning("Autoplay: no castle map button on the start screen");
    return false;
  }
  if (!stepUntil([] { return engine::SceneManager::ActiveIndex() == kMapScene && !engine::SceneManager::LoadPending(); },
                 kWaitSeconds)) {
    engine::Log::Error("Autoplay: the castle map button never opened the castle map");
    return false;
  }
  // The castles come once the SDK is ready and their meshes have loaded.
  if (!stepUntil([] { return CastleSpawner::AllLoaded && engine::FindObjectOfType<CastleSpawner>(); }, kWaitSeconds))
    engine::Log::Error("Autoplay: the castle map's castles never finished loading");
  // The walk spans many frames, so these are held as Refs and tested again on every poll.
  engine::Ref<PlayerCastleMovement> player(engine::FindObjectOfType<PlayerCastleMovement>());
  engine::Ref<engine::Joystick> stick(engine::FindObjectOfType<engine::Joystick>(true));
  std::vector<engine::Ref<engine::Transform>> castles;
  for (auto* c : engine::FindObjectsOfType<EndStageCastleActivator>()) castles.emplace_back(c->transform());
  float walked = 0.f;
  int reached = 0;
  if (player && stick) {
    for (size_t i = 0; i < castles.size() && i < 4; ++i) {
      // Restarted for each castle, so the first poll adds no distance to the total.
      glm::vec3 last = player->transform()->position();
      // Both the test and the steering: each poll adds the ground covered, then either reports
      // arrival or pushes the stick towards the castle for the next frame. Height is dropped from
      // both measurements, so a tall castle does not seem farther away.
      auto near = [&] {
        if (!player || !castles[i] || !stick) return true;
        glm::vec3 to = castles[i]->position() - player->transform()->position();
        to.y = 0.f;
        const glm::vec3 now = player->transform()->position();
        walked += engine::Distance(glm::vec3(now.x, 0.f, now.z), glm::vec3(last.x, 0.f, last.z));
        last = now;
        if (engine::Magnitude(to) < kArrivedDistance) return true;
        const glm::vec3 d = engine::Normalized(to);
        // The stick's second axis drives world z, so an offset of (6, 0, 8) becomes the input
        // (0.6, 0.8).
        stick->SetInput({d.x, d.z});
        return false;
      };
      if (stepUntil(near, kWalkSeconds)) ++reached;
    }
    // Released so the last direction does not stay on the stick after the walk.
    if (stick) stick->SetInput({0.f, 0.f});
  } else {
    engine::Log::Error("Autoplay: no castle map runner or joystick");
  }
  engine::Log::Info("Autoplay: castle map: " + std::to_string(castles.size()) + " castles, reached " +
                    std::to_string(reached) + ", walked " + engine::Invariant::Format(walked, 1) + " m");
  if (!Press(engine::FindObjectOfType<CastleMapBackButton>())) {
    engine::Log::Error("Autoplay: no back button in the castle map");
    return false;
  }
  const bool back = stepUntil(
      [] { return engine::SceneManager::ActiveIndex() != kMapScene && !engine::SceneManager::LoadPending(); },
      kWaitSeconds);
  if (!back) engine::Log::Error("Autoplay: the castle map's back button never led to the levels");
  if (back && engine::SceneManager::ActiveIndex() != from)
    engine::Log::Info("Autoplay: back from the castle map in scene " + std::to_string(engine::SceneManager::ActiveIndex()));
  // The result is not used: a lingering loading screen delays the return but does not turn the
  // visit into a failure.
  stepUntil([] { return !Kvh::UI::LoadingScreenCanvas::AnyOnScreen(); }, kWaitSeconds);
  return back;
}

}  // namespace app
