/*
 * Holds a loading picture over the screen until the level is ready, or until a timeout passes.
 * Awake chooses the mode: a scene's own canvas starts the waiting routine at once, while the kept
 * canvas starts it from the sceneLoaded event. The routine then polls the static canvasParent
 * flag, set by the art loaders' events, and the skin spawners once per frame. At the end the
 * scene's canvas is switched off and the kept one is destroyed.
 */
#include "game/ui/LoadingScreenCanvas.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/CharacterSkinSpawner.h"
#include "game/localization/AddressableImageLoader.h"
#include "game/localization/LoadAdressableContent.h"

namespace Kvh::UI {

void LoadingScreenCanvas::Awake() {
  const bool event = Kvh::Core::GameManager::IsInGameEvent();
  if (auto* image = GetComponentInChildren<engine::Image>(true))
    image->sprite = engine::Sprite::Create(std::string("Loadings/") + (event ? "Event" : "Normal"));
  if (event)
    if (auto* text = GetComponentInChildren<engine::Text>(true)) text->gameObject()->SetActive(false);

  if (canvasLoader) {
    if (newUi)
      AddressableManagement::AddressableImageLoader::AllUiLoaded.Add(this, &LoadingScreenCanvas::Canvasloaded);
    else
      LoadAdressableContent::LoadCompleted.Add(this, &LoadingScreenCanvas::Canvasloaded);
    StartRoutine(AsyncCheckAllLoaded());
  } else {
    engine::SceneManager::sceneLoaded.Add(this, &LoadingScreenCanvas::CheckAllLoaded);
    engine::DontDestroyOnLoad(gameObject());
  }
  // Set last, so whoever waits for it can count on the handlers above being in place.
  sub = true;
}

void LoadingScreenCanvas::OnDestroy() {
  // Without a completed Awake there is nothing to remove. Otherwise all three events are tried,
  // whichever mode was subscribed.
  if (!sub) return;
  AddressableManagement::AddressableImageLoader::AllUiLoaded.Remove(this, &LoadingScreenCanvas::Canvasloaded);
  LoadAdressableContent::LoadCompleted.Remove(this, &LoadingScreenCanvas::Canvasloaded);
  engine::SceneManager::sceneLoaded.Remove(this, &LoadingScreenCanvas::CheckAllLoaded);
}

void LoadingScreenCanvas::Canvasloaded() { canvasParent = true; }

void LoadingScreenCanvas::CheckAllLoaded(engine::Scene, engine::LoadSceneMode) { StartRoutine(AsyncCheckAllLoaded()); }

engine::Routine LoadingScreenCanvas::AsyncCheckAllLoaded() {
  // The spawners are collected once per run of the routine; those created later are not waited
  // for.
  std::vector<engine::Ref<Kvh::Spawners::CharacterSkinSpawner>> spawners;
  for (auto* spawner : engine::FindObjectsOfType<Kvh::Spawners::CharacterSkinSpawner>()) spawners.emplace_back(spawner);
  // One picture or skin that never loads must not leave the player here.
  const float timeout = engine::Settings::GetFloat(kTimeoutSetting, 10.f, 0.5f, 600.f);
  const float until = engine::Time::realtimeSinceStartup() + timeout;
  for (;;) {
    if (canvasLoader)
      co_await engine::WaitUntil([until] { return canvasParent || engine::Time::realtimeSinceStartup() >= until; });
    // The wait above also ends on timeout. Then canvasParent is still false, ready stays false and
    // the time check below leaves the loop.
    bool ready = !canvasLoader || canvasParent;
    for (const auto& spawner : spawners) {
      // A spawner that has gone ends the wait, and the canvas is destroyed in either mode.
      if (!spawner) {
        engine::Destroy(gameObject());
        co_return;
      }
      // Only active, enabled spawners hold the screen; the others are passed over.
      if (spawner->gameObject()->activeInHierarchy() && spawner->enabled() && !spawner->Spawned()) {
        ready = false;
        break;
      }
    }
    if (ready) break;
    if (engine::Time::realtimeSinceStartup() >= until) {
      engine::Log::Error("Loading screen: the screen art or the runners' skins did not finish loading within " +
                         engine::Invariant::Format(timeout, 1) + " s; hiding it anyway");
      break;
    }
    co_await engine::NextFrame();
  }
  // The flag is static: left true, it would let the next level's canvas skip its wait for the art.
  canvasParent = false;
  waitCastles = false;
  co_await engine::Wait(0.3f);
  if (canvasLoader)
    gameObject()->SetActive(false);
  else
    engine::Destroy(gameObject());
}

bool LoadingScreenCanvas::AnyOnScreen() {
  for (auto* canvas : engine::FindObjectsOfType<LoadingScreenCanvas>())
    if (canvas->canvasLoader) return true;
  return false;
}

}  // namespace Kvh::UI
