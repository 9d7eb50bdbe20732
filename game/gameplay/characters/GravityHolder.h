#pragma once

namespace Kvh::DataHolders {

// A runner's vertical speed from gravity, units per second (negative down).
struct GravityHolder {
  float gravityCoefficient = 0.f;
};

}  // namespace Kvh::DataHolders
