/*
 * Answers a full-character offer once per screen, after a short look. AfterFrame keeps its
 * progress in visit: when the offer appeared, whether claim was pressed and whether it was
 * declined. A claim gets one click, and if the offer is still up when the waiting time ends, it is
 * declined.
 */
#include "app/SkinProgressTaps.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/ui/UISkinProgress.h"

namespace app {
namespace {

// How long the offer is looked at before the tap, and how long a claim may
// take before the player gives up on it.
constexpr float kLookSeconds = 0.5f;
constexpr float kClaimGiveUpSeconds = 3.f;

struct Visit {
  engine::Ref<UISkinProgress> screen;
  float shownAt = -1.f;
  bool claimPressed = false;
  bool declined = false;
};
Visit visit;

}  // namespace

void SkinProgressTaps::AfterFrame() {
  auto* screen = engine::FindObjectOfType<UISkinProgress>();
  if (!screen || !screen->Offering()) return;
  const float now = engine::Time::unscaledTime();
  // A different screen object starts a new visit with its own clock and flags.
  if (visit.screen.get() != screen) visit = Visit{engine::Ref<UISkinProgress>(screen), now};
  if (now - visit.shownAt < kLookSeconds || visit.declined) return;
  const std::string choice = engine::Settings::GetString("autoplay.skinProgress", "decline");
  if (choice != "claim" && choice != "decline")
    engine::Log::Warning("autoplay.skinProgress: \"" + choice + "\" is neither claim nor decline; declining");
  if (choice == "claim" && !visit.claimPressed) {
    visit.claimPressed = true;
    if (screen->claim) screen->claim->Click();
    return;
  }
  if (choice == "claim" && now - visit.shownAt < kLookSeconds + kClaimGiveUpSeconds) return;
  // Set before the click and even without a button, so an unknown choice also warns just once per
  // visit.
  visit.declined = true;
  if (screen->noThanks) screen->noThanks->Click();
}

}  // namespace app
