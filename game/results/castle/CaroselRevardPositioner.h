#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// The track's step marker: on its alternate place exactly while step 6 is
// the current one.
class CaroselRevardPositioner : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> _image;
  engine::Ref<engine::RectTransform> _starRectimage;
  engine::Ref<engine::RectTransform> _tmpImage;
  int index = 0;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Place();
  bool subscribed_ = false;
};
