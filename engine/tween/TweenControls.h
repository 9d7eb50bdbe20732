#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// The settings and controls shared by TweenHandle and Sequence. Setters
// return the handle so they chain:
//   Tween::Move(t, to, 0.5f).SetEase(Ease::OutQuad).SetDelay(0.2f).OnComplete(fn);
// Settings that shape the timeline (delay, loops, ease) take effect when set
// before the tween starts, which is the frame after it was made. Every call on
// an empty or killed handle does nothing.
template <class Self>
class TweenControls {
 public:
  Self& SetEase(Ease e) { return Set([&](detail::TweenCore& c) { c.ease = e; }); }
  Self& SetDelay(float seconds) { return Set([&](detail::TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; }); }
  // loops: 1 plays once, -1 forever (0 counts as 1).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](detail::TweenCore& c) {
      if (c.sequenced() && loops < 0) {
        Log::Warning("Tween: an endless tween nested in a sequence plays one loop");
        return;
      }
      c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      c.loopType = type;
    });
  }
  // True: runs on real time, so it keeps playing at time scale 0.
  Self& SetUpdate(bool unscaledTime) { return Set([&](detail::TweenCore& c) { c.unscaled = unscaledTime; }); }
  // False: a finished tween stays (paused at its end) until killed, so it can be restarted.
  Self& SetAutoKill(bool on) { return Set([&](detail::TweenCore& c) { c.autoKill = on; }); }
  // The end value is read as a change from the start value.
  Self& SetRelative(bool on = true) { return Set([&](detail::TweenCore& c) { c.SetRelative(on); }); }
  // Plays from the given value to the current one; jumps to the given value now.
  Self& From(bool relative = false) { return Set([&](detail::TweenCore& c) { c.MakeFrom(relative); }); }
  // Kill, Complete, Pause, Play and IsTweening by target find the tween through this.
  template <class T>
  Self& SetTarget(T* target) {
    return Set([&](detail::TweenCore& c) {
      const Object* life = nullptr;
      if constexpr (std::is_base_of_v<Object, T>) life = target;
      c.SetTarget(static_cast<const void*>(target), life);
    });
  }
  // Killed silently once `object` has been freed.
  Self& SetLink(const Object* object) { return Set([&](detail::TweenCore& c) { c.SetLink(object); }); }

  Self& OnStart(std::function<void()> fn) { return Set([&](detail::TweenCore& c) { c.onStart = std::move(fn); }); }
  Self& OnUpdate(std::function<void()> fn) { return Set([&](detail::TweenCore& c) { c.onUpdate = std::move(fn); }); }
  Self& OnStepComplete(std::function<void()> fn) {
    return Set([&](detail::TweenCore& c) { c.onStepComplete = std::move(fn); });
  }
  Self& OnComplete(std::function<void()> fn) {
    return Set([&](detail::TweenCore& c) { c.onComplete = std::move(fn); });
  }
  Self& OnKill(std::function<void()> fn) { return Set([&](detail::TweenCore& c) { c.onKill = std::move(fn); }); }

  Self& Pause() { return Control([](detail::TweenCore& c) { c.SetPlaying(false); }); }
  Self& Play() { return Control([](detail::TweenCore& c) { c.SetPlaying(true); }); }
  Self& TogglePause() { return Control([](detail::TweenCore& c) { c.SetPlaying(!c.playing()); }); }
  // From the start again, delay included, and playing.
  Self& Restart() {
    return Control([](detail::TweenCore& c) {
      c.Rewind();
      c.SetPlaying(true);
    });
  }
  // Back to the start values, paused.
  Self& Rewind() {
    return Control([](detail::TweenCore& c) {
      c.Rewind();
      c.SetPlaying(false);
    });
  }
  // To the end now (OnComplete runs); an auto-kill tween is then killed.
  Self& Complete() {
    return Control([](detail::TweenCore& c) {
      c.CompleteNow();
      if (c.autoKill) c.Kill(false);
    });
  }
  // To `seconds` after the start (delay skipped, loops included).
  Self& Goto(float seconds, bool andPlay = false) {
    return Control([&](detail::TweenCore& c) {
      c.Goto(seconds, true);
      c.SetPlaying(andPlay);
      if (c.complete() && c.autoKill) c.Kill(false);
    });
  }
  // OnKill runs; with `complete`, the end values and OnComplete come first.
  void Kill(bool complete = false) {
    Control([&](detail::TweenCore& c) { c.Kill(complete); });
  }

  bool IsActive() const { return core_ && !core_->killed(); }
  bool IsPlaying() const { return IsActive() && core_->playing() && !core_->complete(); }
  bool IsComplete() const { return core_ && core_->complete(); }
  // Seconds since the start, delay excluded (all loops, or the current loop only).
  float Elapsed(bool includeLoops = true) const {
    if (!core_) return 0;
    if (includeLoops || core_->duration() <= 0) return core_->position();
    const float inLoop = core_->position() - static_cast<float>(CompletedLoops()) * core_->duration();
    return inLoop < 0 ? 0 : inLoop;
  }
  // One loop, or all loops (infinite for endless loops); delay excluded.
  float Duration(bool includeLoops = true) const {
    if (!core_) return 0;
    return includeLoops ? core_->fullDuration() : core_->duration();
  }
  int CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }
  explicit operator bool() const { return static_cast<bool>(core_); }

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  template <class Fn>
  Self& Set(Fn fn) {
    if (auto c = core_; c && !c->killed()) fn(*c);
    return static_cast<Self&>(*this);
  }
  // Playback controls act on root tweens only: a nested one follows its sequence.
  template <class Fn>
  Self& Control(Fn fn) {
    auto c = core_;  // keeps it alive if a callback drops this handle
    if (!c || c->killed()) return static_cast<Self&>(*this);
    if (c->sequenced()) {
      Log::Warning("Tween: a tween nested in a sequence is controlled through its sequence");
      return static_cast<Self&>(*this);
    }
    fn(*c);
    return static_cast<Self&>(*this);
  }

  std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
