#include "app/ShopTaps.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/ui/UnlockableObjectBase.h"

namespace app {

using Kvh::Unlockables::UnlockableObjectBase;

void ShopTaps::BeforeRace(int levelIndex) {
  const std::string list = engine::Settings::GetString("autoplay.shopItems", "");
  if (list.empty()) return;
  std::vector<std::string> items;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) items.push_back(item);
  if (items.empty()) return;
  const std::string& name = items[static_cast<size_t>(levelIndex) % items.size()];
  std::shared_ptr<UnlockableObjectBase> item;
  try {
    item = UnlockableObjectBase::Load(std::string(UnlockableObjectBase::kFolder) + name);
  } catch (const engine::ContentError& e) {
    engine::Log::Error(std::string("Autoplay: ") + e.what());
    return;
  }
  if (!item) {
    engine::Log::Warning("Autoplay: no shop item '" + name + "' (setting autoplay.shopItems)");
    return;
  }
  UnlockableObjectBase* raw = item.get();
  // As the shop's button does: a new item is announced, an owned one selected.
  item->TryUnlock([raw, name](bool unlocked) {
    if (!unlocked && raw->UnlockStatusData() == Kvh::Unlockables::UnlockStatus::Locked) {
      engine::Log::Info("Autoplay: shop item " + name + " still locked");
      return;
    }
    if (!unlocked) raw->SetUnlockStatusData(Kvh::Unlockables::UnlockStatus::Selected);
    engine::Log::Info("Autoplay: shop item " + name + (unlocked ? " unlocked" : " selected"));
    UnlockableObjectBase::RaiseSelectedChangeEvent(raw, raw->_unlockableType);
  });
}

}  // namespace app
