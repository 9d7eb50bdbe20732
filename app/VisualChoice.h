#pragma once

// The autoplay's pick of the block visual variant ("Visual") for the next
// level, so a soak covers cannons, stored patterns and the tiered stack.
// The setting "autoplay.visual": empty (the default) leaves the remote value
// as it is, a number 0 to 7 plays that variant on every level, "cycle" plays
// variant (level mod 8), counting the autoplay's levels from 0.
class VisualChoice {
 public:
  // Before the level's scene loads: its arena and spots read the value then.
  static void BeforeLevel(int level);
};
