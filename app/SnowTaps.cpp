/*
 * Makes the snow theme choices according to the settings, at most one kind of action per frame.
 * AfterFrame looks at an open theme choice first, then at the win panel's offer, and last at
 * playing again. Ready holds each offer back for the look time and blocks it once tapped, using
 * one Visit for the theme choice and one for the win panel. These visits and playedAgain last
 * across frames and are cleared by the run reset.
 */
#include "app/SnowTaps.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/results/EndSnowPanel.h"
#include "game/results/SnowSkipButton.h"
#include "game/results/SnowThemePannel.h"
#include "game/core/UIManager.h"
#include "game/results/StartSnowPanel.h"

namespace app {
namespace {

// A player reads an offer before tapping it.
constexpr float kLookSeconds = 0.5f;

// The defaults mean decline, so an empty Choice is the fallback for bad settings. A theme of -1
// stands for no number given.
struct Choice {
  bool decline = true;
  bool offered = false;
  int theme = -1;
};

Choice ReadChoice() {
  const std::string text = engine::Settings::GetString("autoplay.snowTheme", "decline");
  if (text == "decline") return {};
  if (text == "offered") return {false, true, -1};
  int theme = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), theme);
  // The whole text has to be a number: "3" passes, "3a" leaves a character unread and "-1" is
  // below zero, so both decline with a warning.
  if (ec == std::errc() && end == text.data() + text.size() && theme >= 0) return {false, false, theme};
  engine::Log::Warning("autoplay.snowTheme: \"" + text + "\" is not decline, offered or a theme number; declining");
  return {};
}

bool Shown(const engine::Behaviour* b) { return b && b->gameObject()->activeInHierarchy(); }

struct Visit {
  engine::Ref<engine::Object> shown;
  float since = 0.f;
  bool tapped = false;
  float videoAt = -1.f;
};
Visit choiceVisit;
Visit offerVisit;
bool playedAgain = false;
// A run starts with no visits.
const engine::RunReset reset{"app.SnowTaps", [] {
  choiceVisit = {};
  offerVisit = {};
  playedAgain = false;
}};

// True once the offer has been on screen long enough, and not tapped yet.
bool Ready(Visit& v, engine::Object* offer) {
  const float now = engine::Time::unscaledTime();
  // Another object on screen restarts the clock and clears the tapped and video marks.
  if (v.shown.get() != offer) v = Visit{engine::Ref<engine::Object>(offer), now};
  return !v.tapped && now - v.since >= kLookSeconds;
}

void ChooseTheme(SnowThemePannel& panel, const Choice& choice) {
  // For "offered" this starts at -1 and the loop keeps the last unlocked index: with 0, 2 and 5
  // open it ends at 5. With none open it stays -1 and is declined below.
  int theme = choice.theme;
  if (choice.offered)
    for (int i = 0; i < panel.ThemeCount(); ++i)
      if (panel.IsUnlocked(i)) theme = i;
  if (theme < 0 || theme >= panel.ThemeCount()) {
    engine::Log::Warning("autoplay.snowTheme: no theme " + std::to_string(theme) + " on the choice; declining");
    // Marks the visit as answered, so the warning is not repeated every frame.
    choiceVisit.tapped = true;
    return;
  }
  if (!panel.IsUnlocked(theme)) {
    // One video per visit; the card opens when it paid.
    if (choiceVisit.videoAt >= 0.f) return;
    // The visit stays untapped here, so later frames come back and set the theme once it is
    // unlocked; the time stored here keeps them from asking for a second video.
    choiceVisit.videoAt = engine::Time::unscaledTime();
    panel.UnlockRv(theme);
    return;
  }
  choiceVisit.tapped = true;
  panel.SetSnowTheme(theme);
}

}  // namespace

void SnowTaps::BeforeRace() {
  if (!engine::Settings::GetBool("autoplay.snowStartPanel", false)) return;
  auto* start = engine::FindObjectOfType<StartSnowPanel>();
  if (!start || !start->button || !start->button->activeInHierarchy()) return;
  // Opened and shut in the same call, with no theme picked in between.
  start->OpenPanel();
  start->ClosePanel();
}

void SnowTaps::AfterFrame() {
  const Choice choice = ReadChoice();
  for (auto* panel : engine::FindObjectsOfType<SnowThemePannel>()) {
    if (!Shown(panel) || choice.decline || !Ready(choiceVisit, panel)) continue;
    ChooseTheme(*panel, choice);
    // While this panel is being handled, the win panel and the replay below wait.
    return;
  }
  if (auto* offer = engine::FindObjectOfType<EndSnowPanel>(); Shown(offer) && !choice.decline && Ready(offerVisit, offer)) {
    offerVisit.tapped = true;
    offer->ButtonClick();
    return;
  }
  if (playedAgain || !engine::Settings::GetBool("autoplay.snowPlayAgain", false)) return;
  auto* again = engine::FindObjectOfType<SnowSkipButton>();
  auto* ui = ::UIManager::instance.get();
  if (!Shown(again) || !ui || !ui->isSnow) return;
  // Set before the click, so the replay is used up for this run whatever the click does.
  playedAgain = true;
  if (auto* b = again->GetComponent<engine::Button>()) b->Click();
}

}  // namespace app
