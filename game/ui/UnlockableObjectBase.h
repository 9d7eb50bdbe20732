#pragma once
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/ui/UnlockableType.h"

namespace Kvh::Unlockables {

// A shop item. So far only the selection query that the sounds need; the
// item data and the unlocking come with the shop work; the selection-change
// event is here for the colour registry.
struct UnlockableObjectBase : engine::DataAsset {
  // Index of the selected item of a type: key "<type>SaveSelected", default 0,
  // read again at every call.
  static int GetSelectedIndex(UnlockableType type);

  // The player selected another item in the shop (the item, its type).
  static inline engine::Event<UnlockableObjectBase*, UnlockableType> OnSelectedUnlockableChange;

  void FromJson(const engine::JsonReader& r) override;
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.UnlockableObjectBase", [] { OnSelectedUnlockableChange.Clear(); }};
};

}  // namespace Kvh::Unlockables
