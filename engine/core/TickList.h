#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours that tick: active and enabled ones only. Passes walk by
// index; a behaviour removed during a pass leaves an empty slot that is
// skipped, and one added during a pass is first ticked on the next pass.
class TickList {
 public:
  static void Add(Behaviour* b);
  static void Remove(Behaviour* b);
  static void QueueStart(Behaviour* b);
  // Calls Start on behaviours that became active since the last call.
  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static size_t Count();
  static void Clear();

 private:
  enum class Pass { Fixed, Update, Late };
  static void RunPass(Pass pass);
  static void Compact();
};

}  // namespace engine
