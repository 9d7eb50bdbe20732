/*
 * Update runs a walk of two phases: turning_ chooses between swinging skinParent about z and
 * turning skin about y. elapsed_ times both phases and starts from zero at each change, and
 * NextSwing picks the other side. The turn to the screen has its own clock and comes before the
 * moving_ check, so it also works after Stop.
 */
#include "game/results/SkinMover.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Time.h"

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
// Signed angle in (-180, 180].
float Signed(float degrees) {
  // 350 becomes -10, -190 becomes 170, and -180 becomes 180.
  float d = std::fmod(degrees, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d <= -180.f) d += 360.f;
  return d;
}
}  // namespace

void SkinMover::Start() {
  if (!skin) skin = skinParent;
  if (skinParent) StartMove(skin.get());
}

void SkinMover::StartMove(engine::Transform* walker) {
  skin = walker;
  moving_ = true;
  NextSwing();
}

void SkinMover::NextSwing() {
  const bool wasNearRight = isNearRightBound;
  isNearRightBound = !isNearRightBound;
  turning_ = false;
  elapsed_ = 0.f;
  // A pivot resting at -23° may read as 337; taken as signed, the swing covers 46° and not the
  // long way round.
  fromZ_ = skinParent ? Signed(skinParent->localEulerAngles().z) : 0.f;
  toZ_ = wasNearRight ? kSwingDegrees : -kSwingDegrees;
}

void SkinMover::Update() {
  const float dt = engine::Time::deltaTime();
  if (facingScreen_ && skin) {
    faceElapsed_ += dt;
    glm::vec3 e = skin->localEulerAngles();
    const float y = Lerp(Signed(e.y), 180.f, faceElapsed_ / kTurnSeconds);
    skin->SetLocalEulerAngles({0.f, y, 0.f});
    if (faceElapsed_ >= kTurnSeconds) facingScreen_ = false;
  }
  if (!moving_ || !skinParent) return;
  elapsed_ += dt;
  if (!turning_) {
    glm::vec3 e = skinParent->localEulerAngles();
    e.z = Lerp(fromZ_, toZ_, elapsed_ / kSwingSeconds);
    skinParent->SetLocalEulerAngles(e);
    if (elapsed_ >= kSwingSeconds) {
      turning_ = true;
      elapsed_ = 0.f;
      fromY_ = skin ? skin->localEulerAngles().y : 0.f;
    }
    return;
  }
  // Without a skin of its own Start uses the pivot as skin, and turning that would spoil the
  // swing.
  if (skin && skin.get() != skinParent.get()) {
    glm::vec3 e = skin->localEulerAngles();
    e.y = Lerp(fromY_, fromY_ + 180.f, elapsed_ / kTurnSeconds);
    skin->SetLocalEulerAngles(e);
  }
  if (elapsed_ >= kTurnSeconds) NextSwing();
}

void SkinMover::Stop() { moving_ = false; }

void SkinMover::RotateToScreen() {
  facingScreen_ = true;
  faceElapsed_ = 0.f;
}
