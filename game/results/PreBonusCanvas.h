#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "game/core/GameStateHandler.h"

namespace engine {
class Button;
}  // namespace engine
class TicketAwareControl;

// The offer after qualifying wins: the bonus level or the duel, each for a
// video or a ticket, or no thanks on to the skin progress. The first start
// of an opening wins; every control goes dead with it, so a second tap
// spends no second ticket and loads nothing twice.
class PreBonusCanvas : public engine::Behaviour {
 public:
  static constexpr const char* kBonusScene = "BonusScene";
  static constexpr float kNoThanksDelaySeconds = 2.f;
  static constexpr int kLoadDelayFrames = 3;

  engine::Ref<engine::Button> preBonusNoThanksButton;
  engine::Ref<engine::Button> bonusButton;
  engine::Ref<engine::Button> bossButton;

  static inline engine::Event<> OnTicketClick;

  void StartBonusLevelButton();
  void Start1v1LevelButton();
  void NoThanksButtonClick();
  // The reward routines of the two starts.
  void StartBonusLevel();
  void Start1V1Level();
  void Unsub();

  // A start was taken in this opening.
  bool Started() const { return started_; }

  PreBonusCanvas();
  ~PreBonusCanvas() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Start(::GameState state, const char* clickEvent);
  void SetControls(bool on);
  engine::Routine LateNoThanks();
  engine::Routine LoadBonus();

  std::unique_ptr<TicketAwareControl> bonus_;
  std::unique_ptr<TicketAwareControl> boss_;
  engine::RoutineHandle lateNoThanks_;
  bool started_ = false;
  bool left_ = false;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.PreBonusCanvas", [] { OnTicketClick.Clear(); }};
};
