#pragma once
#include <string>

namespace engine {

// A language the game offers: its identifier code ("en", "zh-CN") and its
// full name as content lists it ("English (en)").
struct Locale {
  std::string code;
  std::string name;
  friend bool operator==(const Locale& a, const Locale& b) { return a.code == b.code && a.name == b.name; }
};

}  // namespace engine
