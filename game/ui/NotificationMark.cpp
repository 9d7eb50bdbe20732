/*
 * Asks the subclass's NeedShow on each enable and switches the image's object accordingly.
 */
#include "game/ui/NotificationMark.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Kvh::UI::Shop {

void NotificationMark::OnEnable() {
  if (auto* i = image.get()) i->gameObject()->SetActive(NeedShow());
}

}  // namespace Kvh::UI::Shop
