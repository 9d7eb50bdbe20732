#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"

namespace engine::frontend {

// Turns the window's SDL events into the engine's input events. The left
// mouse button is finger 0, so the joystick, buttons and every pointer
// handler see a mouse press and drag as a touch; the other buttons stay
// mouse buttons, and a mouse that only moves still hovers. Touch-screen
// fingers are fingers 1 and up. Positions become pixels from the
// bottom-left corner of the drawable area.
class EventTranslator {
 public:
  // Window size in screen coordinates and drawable size in pixels (they
  // differ on high-density displays).
  void SetSizes(glm::ivec2 window, glm::ivec2 drawable);

  std::vector<InputEvent> Translate(const SDL_Event& e);
  // The key SDL's key stands for, if the engine has one.
  static std::optional<KeyCode> KeyOf(SDL_Keycode key);

  // Fingers down, the mouse's included.
  int fingersDown() const { return static_cast<int>(fingers_.size()) + (mouseDown_ ? 1 : 0); }
  // Lifts every finger, e.g. when the window loses focus mid-drag.
  std::vector<InputEvent> CancelAll();

 private:
  glm::vec2 FromWindow(int x, int y) const;
  glm::vec2 FromTouch(float x, float y) const;

  glm::ivec2 window_{1, 1};
  glm::ivec2 drawable_{1, 1};
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::frontend
