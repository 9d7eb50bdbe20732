/*
 * Counts down frame by frame, showing the time as text and as a fill, and fades to a new colour on
 * entering the warning and danger states. While the timer is enabled, the duel's events stop it
 * and restart it full. `isFinished` belongs to the class: Awake clears it, and the first time the
 * count runs out sets it and raises OnTimerFinished.
 */
#include "game/results/UIBonusTimer.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/results/Bonus1V1Passable.h"

using Kvh::Entity::Passables::Bonus1V1Passable;

namespace {
constexpr float kWarningPumpSeconds = 0.8f;
constexpr float kDangerPumpSeconds = 0.3f;

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void UIBonusTimer::Awake() {
  isFinished = false;
  if (!fillImage) fillImage = GetComponent<engine::Image>();
  startScale = transform()->localScale();
}

void UIBonusTimer::Start() {
  currentTime = maxTime;
  timerState = TimerState::Normal;
  if (fillImage) fillImage->SetFillAmount(1.f);
  SetText();
}

void UIBonusTimer::OnEnable() {
  Bonus1V1Passable::OnPlayerPass1V1.Add(this, &UIBonusTimer::Restart);
  Bonus1V1Passable::OnPlayerStart1V1.Add(this, &UIBonusTimer::StopTimer);
}

void UIBonusTimer::OnDisable() {
  Bonus1V1Passable::OnPlayerPass1V1.Remove(this, &UIBonusTimer::Restart);
  Bonus1V1Passable::OnPlayerStart1V1.Remove(this, &UIBonusTimer::StopTimer);
}

void UIBonusTimer::StartTimer() { isRunning = true; }
void UIBonusTimer::StopTimer() { isRunning = false; }

void UIBonusTimer::Restart() {
  currentTime = maxTime;
  timerState = TimerState::Normal;
  StartLerp(engine::Color::white());
  pump = false;
  pumpInterval = 0.f;
  transform()->SetLocalScale(startScale);
  isRunning = true;
}

void UIBonusTimer::StartLerp(engine::Color to) {
  lerpColor = to;
  lerpTimer = 0.f;
  isColorLerping = true;
}

void UIBonusTimer::SetText() {
  if (!timerText) return;
  // Minutes and two-digit seconds, so 10 s reads 00:10 and a long timer 01:05.
  const int whole = currentTime > 0.f ? static_cast<int>(currentTime) : 0;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", whole / 60, whole % 60);
  timerText->SetText(buffer);
}

void UIBonusTimer::Update() {
  // The fade runs ahead of the `isRunning` check, so a stopped timer still completes its colour
  // change.
  if (isColorLerping) {
    lerpTimer += engine::Time::deltaTime();
    // A duration of 0 gives t = 1 at once, which also avoids dividing by zero.
    const float t = engine::Mathf::Clamp01(colorLerpDuration > 0.f ? lerpTimer / colorLerpDuration : 1.f);
    // The blend starts from the current colour, not a stored one, so it closes faster than
    // linearly: t = 0.1 leaves 0.9 of the gap, and t = 0.2 next leaves 0.9 * 0.8 = 0.72. At t = 1
    // it lands on the target.
    if (fillImage) fillImage->color = Lerp(fillImage->color, lerpColor, t);
    if (timerText) timerText->color = Lerp(timerText->color, lerpColor, t);
    if (lerpTimer >= colorLerpDuration) isColorLerping = false;
  }
  if (!isRunning) return;
  currentTime -= engine::Time::deltaTime();
  if (fillImage) fillImage->SetFillAmount(maxTime > 0.f ? currentTime / maxTime : 0.f);
  SetText();
  // Danger is entered only from Warning. With the default limits, a long frame that drops from 11
  // to 4 sets Warning first, and the next update sets Danger.
  if (currentTime < dangerStartTime && timerState == TimerState::Warning) {
    timerState = TimerState::Danger;
    StartLerp(dangerColor);
    pump = true;
    pumpInterval = kDangerPumpSeconds;
  } else if (currentTime < warningStartTime && timerState == TimerState::Normal) {
    timerState = TimerState::Warning;
    StartLerp(warningColor);
    pump = true;
    pumpInterval = kWarningPumpSeconds;
  } else if (currentTime <= 0.f) {
    // The timer keeps running at zero, so later frames come back to this branch; the flag keeps
    // the event from being raised again.
    if (!isFinished) {
      isFinished = true;
      pump = false;
      OnTimerFinished();
    }
    currentTime = 0.f;
  }
}
