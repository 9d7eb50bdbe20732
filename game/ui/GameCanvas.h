#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

// The in-race canvas; opens and closes the key panel.
class GameCanvas : public engine::Behaviour {
 public:
  static constexpr float kKeyPanelCloseSeconds = 1.5f;
  // Reads empty once the scene that held it is gone, so the next level's
  // canvas takes the slot.
  static inline engine::Ref<GameCanvas> instance;

  engine::Ref<engine::GameObject> keyPanel;

  void OpenKeyPanel();
  void CloseKeyPanel();

 protected:
  void Awake() override;

 private:
  engine::Routine CloseLater();
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.GameCanvas", [] { instance = nullptr; }};
};
