#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

// The timeline shared by single tweens and sequences: delay, loops, ease,
// callbacks, target liveness and the play state. Positions are seconds since
// the tween started, delay excluded, across all loops.
//
// A tween whose target (or linked object) has been freed is killed silently
// the next time anything would apply it: no value is written and no callback
// runs, since callbacks usually capture the dead object's owner.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  using Callback = std::function<void()>;
  virtual ~TweenCore() = default;

  // Settings; changed through the handles before the tween starts.
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

  void SetTarget(const void* key, const Object* object);
  void SetLink(const Object* object);
  const void* targetKey() const { return targetKey_; }
  // False once the target or linked object was freed.
  bool TargetAlive() const;

  float duration() const { return duration_; }                // one loop
  float fullDuration() const;                                  // all loops; infinite for endless loops
  float position() const { return position_; }
  int completedLoops() const;
  bool started() const { return started_; }
  bool complete() const { return complete_; }
  bool killed() const { return killed_; }
  bool playing() const { return playing_ && !killed_; }
  bool sequenced() const { return sequenced_; }
  void SetPlaying(bool on) { playing_ = on; }
  void MarkSequenced() { sequenced_ = true; }

  // Advances a root tween by one frame's delta (delay first).
  void Advance(float dt);
  // Shows the tween at `position`; with `events`, runs the callbacks crossed.
  void Goto(float position, bool events);
  // Jumps to the end and runs the completion callbacks.
  void CompleteNow();
  // Kills, optionally completing first; runs OnKill.
  void Kill(bool completeFirst);
  // Kills without applying anything or running any callback.
  void KillSilently();
  // Back to the start values, delay included; keeps the play state.
  void Rewind();
  // Puts the start values back and forgets progress (sequences use it on children).
  void ResetToStart();
  // Reads the start values now instead of when the tween starts (From tweens).
  void StartupNow();
  // Swaps start and end: the tween plays from the given value to the current one.
  virtual void MakeFrom(bool relative) { (void)relative; }
  virtual void SetRelative(bool on) { (void)on; }

 protected:
  // Reads start values. Runs once, when the tween first starts.
  virtual void Startup() {}
  // Shows loop `loop` at local time `t` in [0, duration].
  virtual void ApplyLoop(int loop, float t, bool events) = 0;
  // A restart loop is about to begin after `loop` ended.
  virtual void WrapLoop(int loop) { (void)loop; }
  // Puts the start values back.
  virtual void RewindContent() {}
  // Killed (silently or not); sequences pass it on to their children.
  virtual void OnKilled(bool silent) { (void)silent; }
  // Drops getters, setters and callbacks so captured handles cannot keep a cycle alive.
  virtual void ReleaseContent() {}

  // Eased position in the loop, reversed on the backward loops of a yoyo.
  float Shape(int loop, float t) const;
  // Runs a callback with exceptions logged (copied first: it may kill this tween).
  void Fire(const Callback& cb) const;

  float duration_ = 0;

 private:
  int LoopAt(float position) const;
  void Clear();

  const void* targetKey_ = nullptr;
  std::shared_ptr<detail::Life> targetLife_, linkLife_;
  bool hasTargetLife_ = false, hasLinkLife_ = false;

  float position_ = 0;
  float delayElapsed_ = 0;
  bool delayDone_ = false;
  bool startupDone_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool playing_ = true;
  bool sequenced_ = false;
};

}  // namespace engine::detail
