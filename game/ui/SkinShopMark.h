#pragma once
#include "game/ui/NotificationMark.h"

namespace Kvh::UI::Shop {

// The shop entry's mark: some locked coin item is affordable (a block skin
// only within the castle worlds open so far).
class SkinShopMark : public NotificationMark {
 public:
  bool NeedShow() const override;
};

}  // namespace Kvh::UI::Shop
