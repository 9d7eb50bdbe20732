/*
 * Sets an object's visibility at start and again whenever ShopTostart is raised, so a newly
 * selected block skin takes effect. Check tries its cases in order: bridges are hidden, the castle
 * map scene hides theme objects and leaves others as they are, and elsewhere the skin's world
 * decides.
 */
#include "game/results/ThemeDisabler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/UIManager.h"
#include "game/ui/UnlockableObjectBase.h"

namespace {
constexpr int kCastleMapScene = 11;
}

int ThemeDisabler::ThemeOf(int skinIndex) const {
  const auto it = std::find(castleTheme.begin(), castleTheme.end(), skinIndex);
  if (it == castleTheme.end()) return -1;
  // The position in the list decides the world: in the default list skin 24 is at position 5, and
  // 5 / 4 + 1 gives world 2.
  return static_cast<int>(it - castleTheme.begin()) / 4 + 1;
}

void ThemeDisabler::Start() {
  ::UIManager::ShopTostart.Add(this, &ThemeDisabler::Check);
  Check();
}

void ThemeDisabler::OnDestroy() { ::UIManager::ShopTostart.Remove(this, &ThemeDisabler::Check); }

void ThemeDisabler::Check() {
  if (!obj) return;
  if (isBridge) {
    obj->SetActive(false);
    return;
  }
  if (engine::SceneManager::ActiveIndex() == kCastleMapScene) {
    if (isTheme) obj->SetActive(false);
    return;
  }
  const int skin = Kvh::Unlockables::UnlockableObjectBase::GetSelectedIndex(Kvh::Unlockables::UnlockableType::Collectible);
  obj->SetActive(acttiveIndex == ThemeOf(skin));
}
