#pragma once
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace engine {

// Input played from a list of events at frame offsets (tests, autoplay).
// Offset 0 is the first frame after Start().
class ScriptedInput : public InputSource, public std::enable_shared_from_this<ScriptedInput> {
 public:
  static std::shared_ptr<ScriptedInput> Create() { return std::make_shared<ScriptedInput>(); }

  ScriptedInput& At(int frame, InputEvent e);
  // Finger down at `frame`, up `holdFrames` later at the same place.
  ScriptedInput& Tap(int frame, glm::vec2 position, int holdFrames = 1, int finger = 0);
  // Finger down at `from`, moved evenly over `frames` frames to `to`, then
  // released there one frame later (unless `release` is false).
  ScriptedInput& Drag(int frame, glm::vec2 from, glm::vec2 to, int frames, int finger = 0, bool release = true);
  ScriptedInput& KeyPress(int frame, KeyCode key, int holdFrames = 1);

  // Registers with Input; events play from the next frame.
  void Start();
  void Stop();
  bool finished() const;

  void Poll() override;

 private:
  std::multimap<int, InputEvent> events_;
  int startFrame_ = -1;
  int lastPlayed_ = -1;
};

}  // namespace engine
