/*
 * Chooses among the paid buttons of a result panel and clicks at most one. Press lists the buttons
 * usable on that kind of panel, then takes the first or a random one; an empty name means nothing
 * was clicked. Describe can then add the gauge's multiplier to the name.
 */
#include "app/ResultChoice.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "game/results/LossObjectHandler.h"
#include "game/results/RewardWinObjectHandler.h"
#include "game/results/WinObjectHandler.h"

namespace app {
namespace {

// A hidden or disabled button is left out of the options, so it is neither clicked nor drawn.
bool Usable(const engine::Ref<engine::Button>& b) {
  return b && b->gameObject()->activeInHierarchy() && b->interactable();
}

enum class Mode { Decline, Video, Random };

Mode ReadMode() {
  const std::string choice = engine::Settings::GetString("autoplay.resultChoice", "decline");
  if (choice == "video") return Mode::Video;
  if (choice == "random") return Mode::Random;
  if (choice != "decline")
    engine::Log::Warning("autoplay.resultChoice: unknown choice '" + choice + "', the plain prize taken");
  return Mode::Decline;
}

struct Option {
  std::string name;
  // Not owned; it is used only within the Press call that collected it.
  engine::Button* button;
};

}  // namespace

std::string ResultChoice::Press(EndingObjectHandler* panel) {
  const Mode mode = ReadMode();
  if (mode == Mode::Decline || !panel) return "";
  // The panel's paid choices, the multiplied prize first.
  std::vector<Option> options;
  if (auto* win = dynamic_cast<WinObjectHandler*>(panel)) {
    if (Usable(win->miniGameObjButton)) options.push_back({"gauge", win->miniGameObjButton.get()});
    if (Usable(win->winCollectButton)) options.push_back({"x2", win->winCollectButton.get()});
  } else if (auto* loss = dynamic_cast<LossObjectHandler*>(panel)) {
    if (Usable(loss->loseCollectButton)) options.push_back({"double", loss->loseCollectButton.get()});
    if (Usable(loss->loseSkipButton)) options.push_back({"skip", loss->loseSkipButton.get()});
  } else if (auto* reward = dynamic_cast<RewardWinObjectHandler*>(panel)) {
    if (Usable(reward->collectButton)) options.push_back({"triple", reward->collectButton.get()});
    if (Usable(reward->playAgainButton)) options.push_back({"play again", reward->playAgainButton.get()});
  }
  if (options.empty()) return "";
  // Video mode takes the first usable option: on a win the gauge, or "x2" when the gauge cannot be
  // pressed.
  size_t pick = 0;
  if (mode == Mode::Random) {
    // The plain prize is one of the draws.
    const int n = engine::Random::Range(0, static_cast<int>(options.size()) + 1);
    // With two options the draw is 0, 1 or 2, and 2 stands for the plain prize.
    if (n == static_cast<int>(options.size())) return "";
    pick = static_cast<size_t>(n);
  }
  options[pick].button->Click();
  return options[pick].name;
}

// In random mode each call draws a new time, so the result has to be kept rather than asked for
// again.
float ResultChoice::LookSeconds() { return ReadMode() == Mode::Random ? engine::Random::Range(0.f, 1.5f) : 0.f; }

// Only "gauge" on a win panel is extended, for example to "gauge x3" when coeff is 3; other names
// come back unchanged.
std::string ResultChoice::Describe(EndingObjectHandler* panel, const std::string& pressed) {
  if (pressed == "gauge")
    if (auto* win = dynamic_cast<WinObjectHandler*>(panel)) return "gauge x" + std::to_string(win->coeff);
  return pressed;
}

}  // namespace app
