#pragma once

namespace engine {

// Something that feeds Input: the windowed front end, a script, the
// autoplay driver. Polled at the start of every frame, before queued
// events are applied; it calls Input::Enqueue.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Poll() = 0;
};

}  // namespace engine
