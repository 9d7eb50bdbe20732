#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// One level dot of the current theme: green once played.
class LevelGroupNumber : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::Sprite> green, gray;

  void SetImage(bool played);
  bool played() const { return played_; }

 private:
  bool played_ = false;
};
