#pragma once

namespace app {

// Shop items as the player takes them, before a race: the setting
// "autoplay.shopItems" lists items as "<type>/<index>" separated by commas
// ("Character/3,Color/13"); before each race the next one in turn is
// pressed: bought with coins, or paid by a video or a ticket when the
// player cannot afford it; an owned one is selected. Empty (the default)
// leaves the shop alone.
class ShopTaps {
 public:
  // Before the start tap of the level with this zero-based index.
  static void BeforeRace(int levelIndex);
};

}  // namespace app
