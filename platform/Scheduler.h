#pragma once
#include <cstddef>
#include <functional>

namespace platform {

// Delivers the stand-ins' answers on the main thread through the frame loop,
// at its async-completion point, never inside the call that asked for them.
// Entries that become due in the same frame run in the order they were added;
// entries added while a pass runs wait for the next frame.
class Scheduler {
 public:
  // `frames` frames from now (0: this frame, if its completion point is
  // still ahead; otherwise the next).
  static void AfterFrames(int frames, std::function<void()> fn);
  // On the first frame after this one at which `seconds` of real (unscaled)
  // time have passed: ads keep running while the game's time scale is 0.
  static void AfterRealtime(double seconds, std::function<void()> fn);

  // One pass, from the platform frame system.
  static void Run();
  static void Clear();
  static std::size_t Pending();
};

}  // namespace platform
