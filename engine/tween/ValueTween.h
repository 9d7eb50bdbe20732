#pragma once
#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

// A tween of one value read and written through a getter and a setter. The
// start value is read when the tween starts (after its delay), so tweens
// chained on one target continue from where the previous one left it.
template <class T>
class ValueTween : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Custom shapes (punch, shake, jump): the value at eased position `e`.
  using Mixer = std::function<T(const T& start, const T& end, float e, int loop)>;

  ValueTween(Getter getter, Setter setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    duration_ = duration > 0 ? duration : 0;
  }

  void SetMixer(Mixer m) { mixer_ = std::move(m); }
  // A fixed start value instead of the getter's.
  void SetStart(const T& start) {
    start_ = start;
    fixedStart_ = true;
  }
  void SetRelative(bool on) override { relative_ = on; }
  void MakeFrom(bool relative) override {
    from_ = true;
    relative_ = relative;
    StartupNow();
    if (!killed()) ApplyLoop(0, 0, false);
  }

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Startup() override {
    const T current = getter_ ? getter_() : T{};
    if (from_) {
      start_ = relative_ ? TweenValue<T>::Apply(current, end_) : end_;
      end_ = current;
    } else {
      if (!fixedStart_) start_ = current;
      if (relative_) end_ = TweenValue<T>::Apply(start_, end_);
    }
  }

  void ApplyLoop(int loop, float t, bool) override {
    if (!setter_) return;
    const float e = Shape(loop, t);
    if (mixer_) {
      setter_(mixer_(start_, end_, e, loop));
      return;
    }
    T v = TweenValue<T>::Lerp(start_, end_, e);
    if (loopType == LoopType::Incremental && loop > 0)
      v = TweenValue<T>::Apply(v, TweenValue<T>::Repeat(TweenValue<T>::Delta(start_, end_), loop));
    setter_(v);
  }

  void RewindContent() override { ApplyLoop(0, 0, false); }

  void ReleaseContent() override {
    getter_ = nullptr;
    setter_ = nullptr;
    mixer_ = nullptr;
  }

 private:
  Getter getter_;
  Setter setter_;
  Mixer mixer_;
  T start_{};
  T end_;
  bool fixedStart_ = false;
  bool relative_ = false;
  bool from_ = false;
};

}  // namespace engine::detail
