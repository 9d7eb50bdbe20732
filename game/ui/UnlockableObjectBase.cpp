#include "game/ui/UnlockableObjectBase.h"

#include "game/core/SavedRange.h"

namespace Kvh::Unlockables {

int UnlockableObjectBase::GetSelectedIndex(UnlockableType type) {
  return Save::SavedRange::Int(NameOf(type) + "Save" + "Selected", 0, Save::SavedRange::kChoice);
}

void UnlockableObjectBase::FromJson(const engine::JsonReader&) {}

}  // namespace Kvh::Unlockables
