#include "game/ui/UnlockableObjectBase.h"

#include "engine/core/PlayerPrefs.h"

namespace Kvh::Unlockables {

int UnlockableObjectBase::GetSelectedIndex(UnlockableType type) {
  return engine::PlayerPrefs::GetInt(NameOf(type) + "Save" + "Selected", 0);
}

void UnlockableObjectBase::FromJson(const engine::JsonReader&) {}

}  // namespace Kvh::Unlockables
