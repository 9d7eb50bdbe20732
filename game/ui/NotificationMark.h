#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Kvh::UI::Shop {

// A mark on an entry, shown when the entry has something new.
class NotificationMark : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  virtual bool NeedShow() const = 0;

 protected:
  void OnEnable() override;
};

}  // namespace Kvh::UI::Shop
