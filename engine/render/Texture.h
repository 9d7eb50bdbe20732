#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

// Base of image assets: size and sampling state a front end uploads.
class Texture : public Object {
 public:
  Texture(std::string name, int width, int height) : width_(width), height_(height) { SetName(std::move(name)); }

  int width() const { return width_; }
  int height() const { return height_; }

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

 protected:
  int width_;
  int height_;
};

}  // namespace engine
