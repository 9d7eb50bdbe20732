#pragma once
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of nested tweens, intervals and callbacks. Items run in order of
// their start time (insertion order on ties) when the sequence moves forward,
// and in reverse when it moves backward, so tweens chained on one target
// leave it as the later one says. A callback runs when the sequence's time
// crosses its position. A nested tween whose target was freed is dropped
// without being touched; the rest of the sequence goes on.
class SequenceCore : public TweenCore {
 public:
  SequenceCore();

  // False (and a warning) once the sequence has started, or for a tween that
  // cannot be nested (killed, started, already nested, endless, this one).
  bool Insert(float at, const std::shared_ptr<TweenCore>& tween);
  bool InsertCallback(float at, Callback fn);
  // At the start, moving everything else later by its length.
  bool Prepend(const std::shared_ptr<TweenCore>& tween);
  // Moves every item later by `seconds` (Prepend).
  bool Shift(float seconds);
  // Extends the timeline to at least `end` (intervals).
  bool ExtendTo(float end);

  float end() const { return duration_; }
  float lastInsertAt() const { return lastInsertAt_; }

 protected:
  void ApplyLoop(int loop, float t, bool events) override;
  void WrapLoop(int loop) override;
  void RewindContent() override;
  void OnKilled(bool silent) override;
  void ReleaseContent() override;

 private:
  struct Item {
    float at = 0;
    float span = 0;  // delay plus all loops of the nested tween; 0 for callbacks
    std::shared_ptr<TweenCore> tween;
    Callback callback;
    bool reached = false;  // nested tween has been shown at least once since the last rewind
    float last = -1;       // local time it was last shown at
  };
  bool CanChange() const;
  bool CanNest(const std::shared_ptr<TweenCore>& tween) const;
  void Place(Item item);
  void Traverse(float from, float to, bool events);
  void ShowItem(Item& item, float to, bool events);

  std::vector<Item> items_;
  float cursor_ = -1;  // sequence time last shown; -1 before the start
  float lastInsertAt_ = 0;
};

}  // namespace engine::detail
