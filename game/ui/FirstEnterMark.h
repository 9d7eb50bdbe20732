#pragma once
#include "game/ui/NotificationMark.h"

namespace Kvh::UI::Shop {

// Shown until the entry was visited.
class FirstEnterMark : public NotificationMark {
 public:
  bool _showed = false;
  bool NeedShow() const override { return !_showed; }
};

}  // namespace Kvh::UI::Shop
