#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine
class CoinAnimation;
class KeyPanel;
class StandingObject;
class UIEndLevelCoinCanvas;

namespace Kvh::UI {

// A self-contained result panel with both looks: the standings with its own
// prizes, doubling and skipping by video, no thanks, and the next screen.
// It pays nothing itself: after a choice the end screen's coin animation
// counts the level cash in coin image by coin image and calls UpdateCash.
// One choice, one payment per opening.
class UIEnd : public engine::Behaviour {
 public:
  static constexpr float kNoThanksDelaySeconds = 2.f;
  static constexpr float kNextScreenDelaySeconds = 1.f;
  static constexpr float kSwitchPanelSeconds = 2.f;

  std::vector<engine::Ref<StandingObject>> objects;
  engine::Ref<KeyPanel> keyPanel;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::CanvasGroup> victoryBanner;
  engine::Ref<engine::CanvasGroup> failBanner;
  engine::Ref<engine::Text> failBannerText;
  engine::Ref<engine::Image> rotatingSun;
  engine::Color winColor{1.f, 0.85f, 0.3f, 1.f};
  engine::Color failColor{0.55f, 0.6f, 0.7f, 1.f};
  engine::Ref<engine::Button> winCollectButton;
  engine::Ref<engine::Button> winNoThanksButton;
  engine::Ref<engine::Text> winCollectText;
  engine::Ref<engine::Button> loseCollectButton;
  engine::Ref<engine::Button> loseSkipButton;
  engine::Ref<engine::Button> loseNoThanksButton;
  engine::Ref<engine::Text> loseCollectText;
  engine::Ref<engine::Text> cashText;
  // Counts the prize in after a choice.
  engine::Ref<CoinAnimation> coinAnimation;
  // The winner's extra coins, offered on a first place.
  engine::Ref<UIEndLevelCoinCanvas> perfectCoins;
  bool succesfull = false;
  // Keys shown when the panel opened.
  int keysShown = 0;
  // The level cash the coin animation was started with; -1 before.
  int paidCoins = -1;
  // The next screen has been chosen.
  bool handedOn = false;

  // Prize of the winner's row: no level cap, the cube multiplies.
  static int FirstPlacePrize(int cash, int level, int lastIndex);
  // Prize of a place below the podium.
  static int BelowPodiumPrize(int place);

  // The level end opens this panel in place of the win and loss panels
  // (setting "results.alternativeEndPanel", default false).
  static bool Chosen();
  // Shows this panel instead of the end canvas's normal panel and fills it.
  void Open(bool succesfull, const std::map<int, std::string>& standings, int place);
  void SetTexts(bool succesfull, const std::map<int, std::string>& standings, int place);
  void FillStandings(const std::map<int, std::string>& standings, int place);
  void WinClaimButton();
  void WinNoThanksButton();
  void LoseClaimButton();
  void LoseSkipButton();
  void LoseNoThanksButton();
  // The coin animation is done.
  void UpdateCash();
  void StartLevelCoroutine();
  void LoadLevel();
  void SetCashText();
  // The no-thanks button the opening chose (win or loss).
  engine::Button* NoThanks() const { return noThanks_.get(); }

 protected:
  engine::Routine LoadNewLevel();
  engine::Routine WaitForSwitchPanel();
  engine::Routine OpenNoThanks(engine::Ref<engine::GameObject> button);

 private:
  // Starts the coin count once per opening.
  void Pay();
  void SetInteractable(std::initializer_list<engine::Button*> buttons, bool on);
  void PayAfterVideo(const char* placement, bool win, void (*reward)(UIEnd&));
  void AllOff();

  engine::Ref<engine::Button> noThanks_;
  bool cashUpdated_ = false;
};

}  // namespace Kvh::UI
