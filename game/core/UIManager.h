#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

// The per-scene screen switcher. It holds the scene's canvases and switches
// between them, one operation per transition; the canvases' active flags are
// the state. Every canvas is held by an engine reference, so one the scene
// lacks, or one destroyed at race start, is simply skipped.
class UIManager : public engine::Behaviour {
 public:
  static inline engine::Ref<UIManager> instance;

  // Tells every button that waits for a ticket purchase to stop waiting.
  static inline engine::Event<> TicketUnsub;
  // The shop closed back to the start screen.
  static inline engine::Event<> ShopTostart;
  // The revive screen opened in a snow race.
  static inline engine::Event<> SnowRevive;
  // The settings screen opened (true) / has closed (false).
  static inline engine::Event<bool> OnSettingsActivate;

  static constexpr float kSettingsCloseSeconds = 0.45f;

  // Scene objects, set by the scene.
  engine::Ref<engine::GameObject> startCanvas;
  engine::Ref<engine::GameObject> bottomPanel;  // the start screen's bottom bar of the new interface
  engine::Ref<engine::GameObject> gameCanvas;
  engine::Ref<engine::GameObject> endCanvas;
  engine::Ref<engine::GameObject> settingsCanvas;
  engine::Ref<engine::Animator> settingsAnimator;
  engine::Ref<engine::GameObject> shopCanvas;
  engine::Ref<engine::GameObject> noAdsCanvas;
  engine::Ref<engine::GameObject> skinProgressCanvas;
  engine::Ref<engine::GameObject> preBonusCanvas;
  engine::Ref<engine::GameObject> chestCanvas;
  engine::Ref<engine::GameObject> promoObject;  // the publisher's cross-promotion widget
  engine::Ref<engine::GameObject> reviveCanvas;
  engine::Ref<engine::GameObject> loadingCanvas;
  engine::Ref<engine::GameObject> tapToStartText;
  engine::Ref<engine::GameObject> weeklyPanel;
  engine::Ref<engine::GameObject> eventCanvas;
  engine::Ref<engine::Text> mainCashText;
  engine::Ref<engine::Text> ticketInGameText;

  // The result panels open straight onto the standings.
  bool openStandings = false;
  // SaveSystem::IsDebug at race start, where the build or the settings allow
  // the developer screen (DevAccess).
  bool isDebug = false;
  // The race of this scene has started.
  bool gameStart = false;
  // The level was started as a snow race.
  bool isSnow = false;

  // Transitions.
  void StartToGameCanvas();
  void GameToEndCanvas();
  void GameToReviveCanvas();
  void ReviveToEndCanvas();
  void ReviveToGameCanvas();
  void EndToSkinUnlockCanvas();
  void EndToBonusCanvas();
  void EndToChestCanvas();
  void EndCanvasToEventCanvas();
  void SkinUnlockCanvasToEventCanvas();
  void BonusToSkinCanvas();
  void ChestToLoadingCanvas();
  void SkinToLoadingCanvas();
  void EndToLoadingCanvas();
  void StartToShopCanvas();
  void ShopToStartCanvas();
  void StartToNoAdsCanvas();
  void NoAdsToStartCanvas();

  // Toggles.
  void SettingsCanvasToggle(bool open);
  void NoAdsToggle(bool open);
  void WeeklyGiftToggle(bool open);
  void TogglePromoObject(bool show);

  void UpdateCashText();
  void NoAdsTicketUnsub();
  void OpenStandings();
  // Handler of GameManager::Playable: one frame later the menu canvases go.
  void DestroyCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The developer canvas toggle (debug mode, during the race).
  void Update() override;

 private:
  static void Switch(const engine::Ref<engine::GameObject>& off, const engine::Ref<engine::GameObject>& on);
  static void SetActive(const engine::Ref<engine::GameObject>& obj, bool on);
  static bool IsActive(const engine::Ref<engine::GameObject>& obj);
  static void ButtonSound();
  static void UiVibration();
  engine::Routine CloseSettings();
  engine::Routine DestroyMenuCanvases();
  void ToggleDevCanvas();

  engine::RoutineHandle settingsClose_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.UIManager", [] {
    instance = nullptr;
    TicketUnsub.Clear();
    ShopTostart.Clear();
    SnowRevive.Clear();
    OnSettingsActivate.Clear();
  }};
};
