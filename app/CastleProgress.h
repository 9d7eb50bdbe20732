#pragma once
#include <string>

// The selected block skin's castle as the autoplay reports it after a won
// level: "castle <index> <pieces>/<total>", "complete" once it is.
class CastleProgress {
 public:
  static std::string Line();
};
