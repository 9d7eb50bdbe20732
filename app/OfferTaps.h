#pragma once

namespace app {

// The limited offer's pop-up as the player meets it before a race: the
// setting "autoplay.limitedOffer" picks "close" (the default) or "buy" (the
// card shown is bought; the store answers as its settings say).
class OfferTaps {
 public:
  // Before the start tap of the level with this zero-based index.
  static void BeforeRace(int levelIndex);
  // A tap on an open pop-up closes it; true when it did.
  static bool CloseIfOpen();
};

}  // namespace app
