#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// A texture a camera renders into (a camera's targetTexture).
class RenderTexture : public Texture {
 public:
  RenderTexture(std::string name, int width, int height, int depth = 24)
      : Texture(std::move(name), width, height), depth(depth) {}
  static std::shared_ptr<RenderTexture> Create(std::string name, int width, int height, int depth = 24) {
    return std::make_shared<RenderTexture>(std::move(name), width, height, depth);
  }
  int depth;
};

}  // namespace engine
