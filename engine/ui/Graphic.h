#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of drawn UI elements (images, texts). Nothing is drawn here; a front
// end reads colour, material and the element's rect.
class Graphic : public Component {
 public:
  Color color = Color::white();
  // Whether the element can be hit by pointers.
  bool raycastTarget = true;
  std::shared_ptr<Material> material;

  RectTransform* rectTransform() const;
  // The nearest canvas at or above this element.
  Canvas* canvas() const;
  // Colour alpha times the canvas groups above.
  float effectiveAlpha() const;
  // Whether the screen point falls in this element's rect.
  virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;
};

}  // namespace engine
