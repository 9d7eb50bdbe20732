/*
 * Reads clips from JSON and finds the events that a stretch of playback passes. FromJson leaves
 * the events sorted by time, and EventsBetween walks them in stored order, so handlers are called
 * in time order within a loop.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Guards against a tiny looping clip and a long frame firing without end.
constexpr int kMaxEventsPerCall = 1000;
}  // namespace

void AnimationClip::EventsBetween(float from, float to, const std::function<void(const AnimationEvent&)>& fn) const {
  // Written as a negation so that a NaN bound also returns early.
  if (events.empty() || !(to > from)) return;
  int fired = 0;
  if (!isLooping() || length <= 0.f) {
    for (auto& e : events)
      if (e.time > from && e.time <= to && fired++ < kMaxEventsPerCall) fn(e);
    return;
  }
  // Each loop k shifts the events by k lengths. With length 2 and an event at 0.5, the range (1.9,
  // 2.6] covers loops 0 and 1, and only 0 + 2 + 0.5 = 2.5 falls inside. The lower limit of 0
  // handles a start cursor of -1.
  const int first = std::max(0, static_cast<int>(std::floor(from / length)));
  const int last = static_cast<int>(std::floor(to / length));
  for (int k = first; k <= last; ++k) {
    for (auto& e : events) {
      const float t = static_cast<float>(k) * length + e.time;
      if (t > from && t <= to) {
        if (fired++ >= kMaxEventsPerCall) return;
        fn(e);
      }
    }
  }
}

WrapMode AnimationClip::ParseWrapMode(const JsonReader& node) {
  const std::string s = node.As<std::string>();
  if (s == "Default") return WrapMode::Default;
  if (s == "Once") return WrapMode::Once;
  if (s == "Loop") return WrapMode::Loop;
  if (s == "PingPong") return WrapMode::PingPong;
  if (s == "ClampForever") return WrapMode::ClampForever;
  node.Fail("unknown wrap mode '" + s + "'");
}

AnimationClip AnimationClip::FromJson(const JsonReader& r) {
  AnimationClip c;
  c.name = r.Get<std::string>("name");
  c.length = r.GetOr("length", c.length);
  if (c.length < 0.f) r.Child("length").Fail("must not be negative");
  if (r.Has("wrapMode")) c.wrapMode = ParseWrapMode(r.Child("wrapMode"));
  for (auto& e : r.Array("events")) {
    AnimationEvent ev;
    ev.time = e.Get<float>("time");
    ev.functionName = e.Get<std::string>("function");
    ev.stringParameter = e.GetOr<std::string>("string", "");
    c.events.push_back(std::move(ev));
  }
  // A stable sort keeps events with equal times in the order the JSON lists them.
  std::stable_sort(c.events.begin(), c.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return c;
}

}  // namespace engine
