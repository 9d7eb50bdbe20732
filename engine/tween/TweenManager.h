#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// Runs every live root tween once per frame, after Update, routines and
// invokes (FramePhase::AfterUpdate), on scaled or real time as each tween
// asks. The frame system is registered when the first tween is made.
//
// Tweens made during the manager's own update (from a tween callback) start
// on the next frame; tweens killed during it are skipped from then on.
class TweenManager {
 public:
  static void Add(std::shared_ptr<detail::TweenCore> tween);
  // The frame system.
  static void Update();

  // Root tweens whose target is `target`. Kill and Complete return how many
  // they reached.
  static int Kill(const void* target, bool complete);
  static int Complete(const void* target);
  static int Pause(const void* target);
  static int Play(const void* target);
  // A live, unfinished root tween on `target` (playing, or paused when asked).
  static bool IsTweening(const void* target, bool alsoPaused = false);

  static int KillAll(bool complete);
  // Root tweens neither killed nor finished.
  static int ActiveCount();

  // Seeds for shakes: their own sequence, restarting with the engine, so a
  // run is reproducible and the game's random sequence is left alone.
  static uint32_t NextSeed();

  // Drops everything silently (engine shutdown).
  static void Reset();

 private:
  static void EnsureSystem();
  template <class Fn>
  static int ForTarget(const void* target, Fn fn);
};

}  // namespace engine
