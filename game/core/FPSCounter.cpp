/*
 * Measures the frame rate at intervals and draws it as text over a grey box. Start builds the
 * overlay and schedules Measure, which stores `count`; LateUpdate then writes that value to the
 * label each frame.
 */
#include "game/core/FPSCounter.h"

#include <cmath>
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/core/DebugOverlay.h"
#include "game/core/SavedRange.h"

int FPSCounter::FPS() { return Kvh::Save::SavedRange::Int(kFpsKey, 0, Kvh::Save::SavedRange::kChoice); }
void FPSCounter::SetFPS(int v) { engine::PlayerPrefs::SetInt(kFpsKey, v); }

void FPSCounter::Awake() {
  if (FPS() == 0) engine::Destroy(gameObject());
}

void FPSCounter::Start() {
  // Checked again here so that no overlay is built for a counter that Awake has given up.
  if (FPS() == 0) return;
  auto* overlay = DebugOverlay::CreateCanvas(gameObject(), kGuiDepth);
  auto* boxObj = DebugOverlay::CreateElement(overlay, "FPSBox", {5, 305, 85, 25});
  box = boxObj->AddComponent<engine::Image>();
  box->color = engine::Color::gray();
  auto* labelObj = DebugOverlay::CreateElement(overlay, "FPSLabel", {5, 305, 85, 25});
  label = labelObj->AddComponent<engine::Text>();
  label->color = engine::Color::black();
  label->fontSize = 18;
  InvokeRepeating("Measure", kInterval, kInterval, [this] { Measure(); });
}

void FPSCounter::Measure() {
  float dt = engine::Time::unscaledDeltaTime();
  // A frame time of 0 keeps the previous count instead of dividing by zero; 0.02 s gives 50.
  if (dt > 0.f) count = 1.f / dt;
}

std::string FPSCounter::Label() const {
  // The default rounding mode rounds halves to even.
  return "FPS: " + std::to_string(static_cast<long long>(std::nearbyint(count)));
}

void FPSCounter::LateUpdate() {
  // The label stays null until Start has built it.
  if (label) label->SetText(Label());
}
