#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Touches, keys and the mouse as of this frame. Events queued by a source
// are applied once at the start of the frame, so "went down this frame"
// holds for exactly one frame. A press and release of the same key, finger
// or button queued for one frame are spread over two, so neither edge is
// lost. A finger's last frame reports Ended (or Canceled); it is gone the
// frame after. With simulateMouseWithTouches, finger 0 also drives mouse
// button 0.
class Input {
 public:
  static int touchCount();
  // An index out of range is logged and gives a default touch.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool touchSupported() { return true; }
  static inline bool multiTouchEnabled = true;
  static bool simulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool on);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // Buttons 0 (left), 1 (right), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec3 mousePosition();
  // True when the mouse state came from a mouse this frame, not from a finger.
  static bool mouseFromDevice();

  // Characters typed this frame ('\b' for backspace, '\n' for return).
  static const std::string& inputString();

  static void Enqueue(InputEvent e);
  static void AddSource(std::shared_ptr<InputSource> source);
  static void RemoveSource(const std::shared_ptr<InputSource>& source);

  // Polls the sources and applies the queue; once per frame (the frame loop
  // calls it early; calling it again in the same frame does nothing).
  static void Update();
  // Drops every state, queue and source.
  static void Reset();
};

}  // namespace engine
