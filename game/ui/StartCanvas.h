#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class InputField;
class Text;
class Transform;
}  // namespace engine

class KeyPanel;

// The start screen's canvas: the coin balance, the player's name and which
// start elements show for the player's A/B groups and language.
class StartCanvas : public engine::Behaviour {
 public:
  // The first start canvas of the scene; reads empty once it is gone.
  static inline engine::Ref<StartCanvas> instance;
  // The shown player name.
  static inline engine::Event<std::string> OnUsernameChange;

  engine::Ref<engine::Text> cashText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> enterNameText;
  engine::Ref<engine::InputField> inputText;
  engine::Ref<KeyPanel> keyPanel;
  engine::Ref<engine::GameObject> startTypeDefault;
  engine::Ref<engine::GameObject> settingsButton, noAdsButton;
  engine::Ref<engine::GameObject> internetConnectionChecker;
  engine::Ref<engine::GameObject> sagaMap;
  engine::Ref<engine::Transform> coinTarget;

  engine::Text* CashText() const { return cashText.get(); }
  void UpdateCashText(float value);
  void SetCashAfterPurchase();
  void ExportText();
  void FontHandler();
  void SetStartType();
  // The word for "player" in the selected language.
  static std::string SetPlayerDefault();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Shown in the new-interface groups 1 and 4.
  void SetSagaVisibility(int newUi);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.StartCanvas", [] {
    instance = nullptr;
    OnUsernameChange.Clear();
  }};
};
