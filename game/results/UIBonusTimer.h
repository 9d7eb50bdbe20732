#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The countdown of the bonus level and of the duel. It runs from its
// creation; the duel's start stops it and the duel's pass restarts it full.
class UIBonusTimer : public engine::Behaviour {
 public:
  enum class TimerState { Normal, Warning, Danger };

  float maxTime = 30.f;
  float warningStartTime = 10.f;
  float dangerStartTime = 5.f;
  float currentTime = 0.f;
  TimerState timerState = TimerState::Normal;
  engine::Color warningColor{1.f, 0.8f, 0.f, 1.f};
  engine::Color dangerColor{1.f, 0.f, 0.f, 1.f};
  engine::Color lerpColor{1.f, 1.f, 1.f, 1.f};
  float colorLerpDuration = 1.f;
  float lerpTimer = 0.f;
  bool isColorLerping = false;
  bool isRunning = true;
  glm::vec3 startScale{1.f};
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Image> fillImage;
  // The pulsing of the timer in its warning and danger states.
  bool pump = false;
  float pumpInterval = 0.f;

  // Set once the finish has been raised in this scene; a new timer clears it.
  static inline bool isFinished = false;
  // Raised once when the time reaches 0.
  static inline engine::Event<> OnTimerFinished;

  void StartTimer();
  void StopTimer();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Restart();
  void SetText();
  void StartLerp(engine::Color to);

  static inline const engine::RunReset reset_{"game.UIBonusTimer", [] {
    isFinished = false;
    OnTimerFinished.Clear();
  }};
};
