#pragma once

// The coin fly of the result panel. So far only the level prize the panel
// pays out.
class CoinAnimation {
 public:
  static inline int LevelCash = 0;
};
