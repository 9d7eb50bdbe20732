#pragma once
#include <cstdint>

#include "engine/core/RunReset.h"

namespace Kvh::Translation {

// Draws for what is only shown (nicknames, cheers, loading lines). They
// come from a generator of their own, so the race's random sequence, and
// with it a seeded run, does not change with the texts on screen.
class TextRandom {
 public:
  // Uniform in [a, b), b excluded; a when b <= a.
  static int Range(int a, int b);

 private:
  static constexpr uint64_t kSeed = 0x9E3779B97F4A7C15ull;
  static inline uint64_t state_ = kSeed;
  static inline const engine::RunReset reset_{"game.TextRandom", [] { state_ = kSeed; }};
};

}  // namespace Kvh::Translation
