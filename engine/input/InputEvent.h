#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

// One raw event from a front end or a script, applied at the start of the
// next frame.
struct InputEvent {
  enum class Type { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Text };
  Type type = Type::KeyDown;
  KeyCode key = KeyCode::None;
  int id = 0;  // finger id, or mouse button
  glm::vec2 position{0.f};
  std::string text;  // typed characters (Text)

  static InputEvent KeyDown(KeyCode k) { return {Type::KeyDown, k, 0, {}, {}}; }
  static InputEvent KeyUp(KeyCode k) { return {Type::KeyUp, k, 0, {}, {}}; }
  static InputEvent TouchDown(int finger, glm::vec2 p) { return {Type::TouchDown, KeyCode::None, finger, p, {}}; }
  static InputEvent TouchMove(int finger, glm::vec2 p) { return {Type::TouchMove, KeyCode::None, finger, p, {}}; }
  static InputEvent TouchUp(int finger, glm::vec2 p) { return {Type::TouchUp, KeyCode::None, finger, p, {}}; }
  static InputEvent TouchCancel(int finger) { return {Type::TouchCancel, KeyCode::None, finger, {}, {}}; }
  static InputEvent MouseMove(glm::vec2 p) { return {Type::MouseMove, KeyCode::None, 0, p, {}}; }
  static InputEvent MouseDown(int button, glm::vec2 p) { return {Type::MouseDown, KeyCode::None, button, p, {}}; }
  static InputEvent MouseUp(int button, glm::vec2 p) { return {Type::MouseUp, KeyCode::None, button, p, {}}; }
  static InputEvent Typed(std::string chars) { return {Type::Text, KeyCode::None, 0, {}, std::move(chars)}; }
};

}  // namespace engine
