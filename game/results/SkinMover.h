#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Walks the mini game's skin over the meter: its pivot swings to +23° or
// -23° about z in a second, then the skin turns round in 0.2 s and the next
// swing starts, until Stop.
class SkinMover : public engine::Behaviour {
 public:
  static constexpr float kSwingDegrees = 23.f;
  static constexpr float kSwingSeconds = 1.f;
  static constexpr float kTurnSeconds = 0.2f;

  // The pivot of the walk; the skin hangs below it.
  engine::Ref<engine::Transform> skinParent;
  engine::Ref<engine::Transform> skin;
  bool isNearRightBound = false;

  void StartMove(engine::Transform* walker);
  void Stop();
  // Turns the skin to face the screen.
  void RotateToScreen();
  bool moving() const { return moving_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void NextSwing();

  bool moving_ = false;
  bool turning_ = false;
  float elapsed_ = 0.f;
  float fromZ_ = 0.f;
  float toZ_ = 0.f;
  float fromY_ = 0.f;
  // Set by RotateToScreen: the skin eases to (0, 180, 0).
  bool facingScreen_ = false;
  float faceElapsed_ = 0.f;
};
