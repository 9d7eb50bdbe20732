#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameStateMods.h"

namespace engine {
struct RenderPipelineAsset;
}

namespace Kvh::Core {

// The game-flow singleton: boots the game (SDKs, fonts, render tier, the
// reachability probe, the first level scene, the day-one attribution event),
// starts levels, reacts to their end and loads the next scene. It lives in
// the boot scene and is kept across scene loads.
class GameManager : public engine::Behaviour {
 public:
  // One render-pipeline asset per render tier 0, 1, 2 (set by the scene).
  std::vector<std::shared_ptr<engine::RenderPipelineAsset>> adaptiveUrpAssets;
  // True while the castle end stage takes the player's blocks.
  bool castleEndStage = false;
  GameStateMods gameState = GameStateMods::Menu;
  int collectedCollectibleCountOnStage = 0;
  int stolenCollectibleCountOnStage = 0;

  static inline engine::Ref<GameManager> Instance;
  static bool InstanceExists() { return static_cast<bool>(Instance); }

  // Raised by StartGame at every level start.
  static inline engine::Event<> Playable;
  // Raised before every scene change asked of the game manager.
  static inline engine::Event<> OnBeforeNewLevel;
  // A level to play instead of the saved one; nothing sets it yet.
  static inline std::optional<int> TargetLevelIndex;
  // The level-start events went out in this scene.
  static inline bool sent = false;
  // Set by the level-finish handler in a snow race: the level-end decision
  // then skips the SDK's completed/failed notification.
  static inline bool cantSendEvent = false;

  static bool IsInGameEvent();
  static void SetIsInGameEvent(bool v);
  static int InGameEventLevel();
  static void SetInGameEventLevel(int v);

  // The preference "KillSwitch": first probe outcome, -1 until then.
  static int killSwitch();
  static void SetKillSwitch(int v);

  static void StartGame();
  static void LoadNextScene();
  static void Restart();
  static void LoadBonusScene();
  static void LoadSceneUpToIndex(int index);
  static void AddValuesToData(int blockCount, float timeData);
  // Loads the level scene of the saved level when the boot scene is active.
  static void OnVantorelReadyEvent();

  // Saves the tier as "UrpChoice" and applies it.
  void SetUrpAsset(int tier);
  // Render scale = min(1080 / screen width, 1) * renderScaleMul * 0.75; the
  // asset becomes the active render pipeline. Without a screen width
  // (headless, 0) the width ratio is 1.
  static void ApplyUrpAsset(const std::shared_ptr<engine::RenderPipelineAsset>& asset, float renderScaleMul);
  // The tier chosen on the first start: 0 at 3000 MB or less or on OpenGL
  // ES 3, 1 up to 5499 MB, 2 above.
  static int ChooseTier(int systemMemoryMB, bool openGlEs3);

  // The handler of WinLoseController::OnLevelFinish.
  void OnLevelFinish(bool won);

  // Level scene of a saved level: theme + 1.
  static int LevelScene(int level);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  engine::Routine Load();
  engine::Routine Probe();
  void RestorePurchases(engine::Scene scene, engine::LoadSceneMode mode);
  void DayOneAttribution();
  void ApplyTier(int tier);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.GameManager", [] {
    Instance = nullptr;
    Playable.Clear();
    OnBeforeNewLevel.Clear();
    TargetLevelIndex.reset();
    sent = false;
    cantSendEvent = false;
    SetIsInGameEvent(false);
    SetInGameEventLevel(0);
  }};
};

}  // namespace Kvh::Core
