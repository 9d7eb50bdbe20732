#pragma once
#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are pixels from the
// bottom-left corner.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.f};
  glm::vec2 rawPosition{0.f};  // where it began
  glm::vec2 deltaPosition{0.f};
  float deltaTime = 0.f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
