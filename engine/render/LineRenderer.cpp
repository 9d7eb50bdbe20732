/*
 * Gives bounds-checked access to single points; both methods test against positionCount(), so a
 * line without points accepts no index.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

void LineRenderer::SetPosition(int index, glm::vec3 p) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<size_t>(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0.f);
  return positions_[static_cast<size_t>(index)];
}

}  // namespace engine
