/*
 * Keeps events sorted by frame offset and, once started, queues those that have come due each time
 * Input polls it. Start sets the frame that counts as offset 0, and lastPlayed_ remembers how far
 * playback has got.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

// Negative offsets count as 0. Events with the same offset play in the order they were added.
ScriptedInput& ScriptedInput::At(int frame, InputEvent e) {
  events_.emplace(std::max(0, frame), std::move(e));
  return *this;
}

ScriptedInput& ScriptedInput::Tap(int frame, glm::vec2 p, int holdFrames, int finger) {
  At(frame, InputEvent::TouchDown(finger, p));
  return At(frame + std::max(1, holdFrames), InputEvent::TouchUp(finger, p));
}

// With x going from 0 to 100 in 4 frames at frame 0: down at 0, moves to 25, 50, 75 and 100 at
// frames 1 to 4, up at 5.
ScriptedInput& ScriptedInput::Drag(int frame, glm::vec2 from, glm::vec2 to, int frames, int finger, bool release) {
  frames = std::max(1, frames);
  At(frame, InputEvent::TouchDown(finger, from));
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    At(frame + i, InputEvent::TouchMove(finger, from + (to - from) * t));
  }
  if (release) At(frame + frames + 1, InputEvent::TouchUp(finger, to));
  return *this;
}

ScriptedInput& ScriptedInput::KeyPress(int frame, KeyCode key, int holdFrames) {
  At(frame, InputEvent::KeyDown(key));
  return At(frame + std::max(1, holdFrames), InputEvent::KeyUp(key));
}

void ScriptedInput::Start() {
  startFrame_ = Time::frameCount() + 1;
  lastPlayed_ = -1;
  // shared_from_this() needs the object to be owned by a shared_ptr, as Create() gives.
  Input::AddSource(shared_from_this());
}

void ScriptedInput::Stop() { Input::RemoveSource(shared_from_this()); }

// True once the last event has been queued, which can be before Input has applied it.
bool ScriptedInput::finished() const { return events_.empty() || (startFrame_ >= 0 && lastPlayed_ >= events_.rbegin()->first); }

void ScriptedInput::Poll() {
  if (startFrame_ < 0) return;
  const int offset = Time::frameCount() - startFrame_;
  // Starts after the last offset played, so nothing is queued twice, and skipped frames are caught
  // up: from offset 2 to 5, events at 3, 4 and 5 all go out.
  for (auto it = events_.upper_bound(lastPlayed_); it != events_.end() && it->first <= offset; ++it)
    Input::Enqueue(it->second);
  lastPlayed_ = std::max(lastPlayed_, offset);
}

}  // namespace engine
