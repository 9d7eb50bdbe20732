#include "game/localization/TextRandom.h"

namespace Kvh::Translation {

int TextRandom::Range(int a, int b) {
  if (b <= a) return a;
  // splitmix64: small, and the same sequence on every build.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>((z >> 32) * span >> 32));
}

}  // namespace Kvh::Translation
