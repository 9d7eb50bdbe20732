#pragma once

// A small progress holder: start and end values and the progress made
// towards end, in units of the duration.
template <class T>
class Interpolatable {
 public:
  T start;
  T end;
  float deltaTime;

  Interpolatable(T start_, T end_, float deltaTime_, float duration)
      : start(start_), end(end_), deltaTime(deltaTime_), duration_(duration) {}

  float duration() const { return duration_; }

  // A zero (or negative) duration counts as done at once rather than
  // turning the progress into infinity or NaN.
  void Tick(float dt) {
    if (duration_ > 0.f)
      deltaTime += dt / duration_;
    else
      deltaTime = 1.f;
  }

 private:
  float duration_;
};
