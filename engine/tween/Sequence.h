#pragma once
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A timeline of tweens, intervals and callbacks that plays as one tween.
// Build it in the frame it is made; it cannot change once it has started.
// Its ease is Linear unless set. Set a nested tween's delay and loops before
// adding it (its place on the timeline is fixed then); an endless nested
// tween plays one loop. Playback is controlled through the sequence.
//   auto s = Sequence::Create();
//   s.Append(Tween::Scale(t, 1.2f, 0.1f)).Join(Tween::Rotate(t, {0, 0, 30}, 0.1f))
//    .AppendInterval(0.5f).AppendCallback(fn).SetLoops(2, LoopType::Yoyo);
class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();

  // At the current end.
  Sequence& Append(const TweenHandle& tween);
  // At the start of the item added last.
  Sequence& Join(const TweenHandle& tween);
  // At `seconds` from the start.
  Sequence& Insert(float seconds, const TweenHandle& tween);
  // At the start; everything else moves later by its length.
  Sequence& Prepend(const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float seconds, std::function<void()> fn);

  operator TweenHandle() const { return TweenHandle(core_); }

 private:
  explicit Sequence(std::shared_ptr<detail::SequenceCore> core);
  detail::SequenceCore* seq() const;
};

}  // namespace engine
