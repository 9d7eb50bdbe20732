#pragma once

namespace app {

// The start screen's shop, no-ads screen and speed upgrade as the player
// takes them, before a race:
// - "autoplay.shop" (true): the shop is opened, a category shown (each in
//   turn, one per race), and closed again;
// - "autoplay.shopItems" lists items as "<type>/<index>" separated by commas
//   ("Character/3,Color/13"); before each race the next one in turn is
//   pressed in the shop: bought with coins, or paid by a video or a ticket
//   when the player cannot afford it; an owned one is selected. Empty (the
//   default) buys nothing;
// - "autoplay.noAds" (true): the no-ads screen is opened and closed;
// - "autoplay.speedUpgrade" (true): the speed upgrade is pressed while it
//   offers a video.
class ShopTaps {
 public:
  // Before the start tap of the level with this zero-based index.
  static void BeforeRace(int levelIndex);
};

}  // namespace app
