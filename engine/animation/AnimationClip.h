#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/JsonReader.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// A clip as the engine needs it: a name, a length and events at times.
// The animated curves themselves live with the front end, found by name.
struct AnimationClip {
  std::string name;
  float length = 1.f;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationEvent> events;

  bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

  // Calls `fn` for every event whose time in the played timeline lies in
  // (from, to]; the timeline counts seconds from the clip's start and runs
  // past its end for looping clips. A `from` below 0 means "just started",
  // so events at time 0 are included.
  void EventsBetween(float from, float to, const std::function<void(const AnimationEvent&)>& fn) const;

  // {"name", "length", "wrapMode": "Once"|"Loop"|"PingPong"|"ClampForever",
  //  "events": [{"time", "function", "string"}]}.
  static AnimationClip FromJson(const JsonReader& r);
  static WrapMode ParseWrapMode(const JsonReader& node);
};

}  // namespace engine
