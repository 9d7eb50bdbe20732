#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours that tick: active and enabled ones only, each on the passes
// its type overrides. Passes walk by index; a behaviour removed during a
// pass leaves an empty slot that is skipped, and one added during a pass is
// first ticked on the next pass. Removal is O(1): emptied slots are closed up
// once, before the next pass.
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
  // Behaviours on the list, whatever passes they tick on.
  static size_t Count();
  static void Clear();

 private:
  enum Pass { kFixed, kUpdate, kLate, kPasses };
  struct Entry {
    Behaviour* behaviour;
    bool started;
  };
  struct List {
    std::vector<Entry> entries;
    size_t holes = 0;
  };
  static List lists_[kPasses];
  template <Pass P>
  static void RunPass();
  static void Compact(List& list, Pass pass);
  static void MarkStarted(Behaviour* b);
};

}  // namespace engine
