#pragma once
#include "engine/core/DataAsset.h"
#include "game/ui/UnlockableType.h"

namespace Kvh::Unlockables {

// A shop item. So far only the selection query that the sounds need; the
// item data and the unlocking come with the shop work.
struct UnlockableObjectBase : engine::DataAsset {
  // Index of the selected item of a type: key "<type>SaveSelected", default 0,
  // read again at every call.
  static int GetSelectedIndex(UnlockableType type);

  void FromJson(const engine::JsonReader& r) override;
};

}  // namespace Kvh::Unlockables
