/*
 * Answers queries about an element's rect, canvas, alpha and hit test. The canvas and the group
 * alpha are found by walking the parents on each call, so reparenting shows at once.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
  // Disabled canvases are passed over; null means none enabled.
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

float Graphic::effectiveAlpha() const { return color.a * CanvasGroup::GroupAlpha(gameObject()); }

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screenPoint, eventCamera);
}

}  // namespace engine
