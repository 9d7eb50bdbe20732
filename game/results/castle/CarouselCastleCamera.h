#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// Brings the game camera back to its place after the carousel's castle fill.
class CarouselCastleCamera : public engine::Behaviour {
 public:
  // The camera's own parent.
  engine::Ref<engine::Transform> holder;
  // Marks the camera's place under its parent.
  engine::Ref<engine::Transform> cameraRef;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void CarouselFillDone();
  bool subscribed_ = false;
};
