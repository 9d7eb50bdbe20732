#pragma once

namespace Kvh::UI {
class UIEnd;
}

namespace app {

// The alternative end panel as a player takes it (the setting
// "results.alternativeEndPanel" makes the level end open it): a first
// place's extra coins collected, then the plain prize with its no-thanks,
// once that shows.
class UIEndTaps {
 public:
  // The alternative panel open on the end screen and not paid yet; null
  // when there is none.
  static Kvh::UI::UIEnd* Waiting();
  // One frame of the choice: presses the no-thanks once it shows; true
  // once the panel has started its payment.
  static bool Step(Kvh::UI::UIEnd* end);
};

}  // namespace app
