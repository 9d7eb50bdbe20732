#pragma once
#include <climits>
#include <string>
#include <string_view>

#include "engine/core/PlayerPrefs.h"

namespace Kvh::Save {

// The values the game can use for what it reads back from the preference
// store, and the one way it reads them: a stored value outside its range, of
// another type, or NaN/inf is logged (key and file) and read as the nearest
// sound value or the default, as the range says.
class SavedRange {
 public:
  using Range = engine::PlayerPrefs::IntRange;
  using Outside = engine::PlayerPrefs::Outside;

  // The play records keep one entry per passed level, at most
  // MapInformationData::kMaxEntries; the level being played adds one more.
  static constexpr int kMaxLevel = (1 << 20) - 1;
  // A won snow race at level 0 counts itself through -1, so the game saves
  // it; below that a level reads as the default (the first one).
  static constexpr Range kLevel{-1, kMaxLevel, Outside::Default};
  // Totals, counters and balances: never negative.
  static constexpr Range kCount{0, INT_MAX};
  // 0 or 1; anything else is no answer and reads as the default.
  static constexpr Range kFlag{0, 1, Outside::Default, Outside::Default};
  // A/B groups, selected items and modes (the snow race knows 1 and 2): a
  // negative one names nothing.
  static constexpr Range kChoice{0, INT_MAX, Outside::Default, Outside::Default};
  // Any int: the reader has a meaning for each (the snow theme's scene table
  // ends in a catch-all); only the type is checked.
  static constexpr Range kAny{};
  // Render tiers 0..2; -1 until chosen.
  static constexpr Range kRenderTier{-1, 2, Outside::Default, Outside::Default};
  // The first probe's outcome 0 or 1; -1 until probed.
  static constexpr Range kProbeResult{-1, 1, Outside::Default, Outside::Default};

  static int Int(std::string_view key, int def, const Range& range);
  static bool Flag(std::string_view key, bool def = false);
  static std::string String(std::string_view key, std::string_view def = "");

  // value + amount held within `range` instead of overflowing.
  static int Add(int value, long long amount, const Range& range);
};

}  // namespace Kvh::Save
