/*
 * Builds a timeline by turning chained calls into insertions at times on a shared SequenceCore.
 * Create registers the core with TweenManager before anything is added to it. On a handle without
 * a core the chained calls do nothing and still return the handle, so a chain can continue.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenControls(std::move(core)) {}

Sequence Sequence::Create() {
  auto core = std::make_shared<detail::SequenceCore>();
  TweenManager::Add(core);
  return Sequence(std::move(core));
}

// The cast relies on the constructor accepting only a SequenceCore; callers check core_ for null
// first.
detail::SequenceCore* Sequence::seq() const { return static_cast<detail::SequenceCore*>(core_.get()); }

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (core_) seq()->Insert(seq()->end(), tween.core());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  // Starts at lastInsertAt() instead of end(), so the tween is not queued behind what came before.
  if (core_) seq()->Insert(seq()->lastInsertAt(), tween.core());
  return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
  if (core_) seq()->Insert(seconds, tween.core());
  return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
  if (core_) seq()->Prepend(tween.core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // With the end at 2 s, an interval of 0.5 extends the sequence to 2.5 s. Zero and negative
  // intervals are ignored.
  if (core_ && seconds > 0) seq()->ExtendTo(seq()->end() + seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (core_ && seconds > 0) seq()->Shift(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (core_) seq()->InsertCallback(seq()->end(), std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
  if (core_) seq()->InsertCallback(seconds, std::move(fn));
  return *this;
}

}  // namespace engine
