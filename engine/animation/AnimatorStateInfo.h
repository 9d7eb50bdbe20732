#pragma once
#include <string>

namespace engine {

// A snapshot of one layer's state. normalizedTime counts played lengths:
// 0.5 is half way through the first play, 2.25 a quarter into the third
// loop; a clip that does not loop keeps counting past 1.
struct AnimatorStateInfo {
  std::string name;      // the state's name ("" when there is none)
  std::string fullPath;  // "Layer.State"
  std::string tag;
  float normalizedTime = 0.f;
  float length = 0.f;  // seconds of one play at speed 1
  float speed = 1.f;
  bool loop = false;

  // Matches the state's name or its "Layer.State" path.
  bool IsName(const std::string& n) const { return !name.empty() && (n == name || n == fullPath); }
  bool IsTag(const std::string& t) const { return !name.empty() && t == tag; }
  bool valid() const { return !name.empty(); }
};

}  // namespace engine
