#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture drawn by images and sprite renderers.
class Sprite : public Object {
 public:
  explicit Sprite(std::string name, Rect rect = {0, 0, 100, 100}, std::shared_ptr<Texture> texture = nullptr);
  static std::shared_ptr<Sprite> Create(std::string name, float width = 100, float height = 100);
  // {"name", "width", "height", "pivot": [x, y], "pixelsPerUnit", "border": [l, b, r, t], "texture"}.
  static std::shared_ptr<Sprite> FromJson(const JsonReader& r);

  Rect rect;
  glm::vec2 pivot{0.5f, 0.5f};  // normalised within rect
  float pixelsPerUnit = 100.f;
  glm::vec4 border{0.f};  // left, bottom, right, top (sliced images)
  std::shared_ptr<Texture> texture;
  std::string textureName;  // for a front end when no texture object is loaded
};

}  // namespace engine
