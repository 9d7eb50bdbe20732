/*
 * Keeps one environment object in the scene that matches the theme of the selected block skin's
 * castle. Start loads the level list, subscribes to the two selection events and calls
 * DisableVisuals once itself; from then on each event repeats that check. DisableVisuals finds the
 * theme and, when it differs from the last one, destroys the old environment and lets Spawn place
 * the new one.
 */
#include "game/results/castle/CastleThemeSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/core/UIManager.h"
#include "game/results/castle/CastleComplateChacker.h"
#include "game/results/castle/CastleSpawner.h"
#include "game/ui/UnlockableObjectBase.h"

namespace {
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
}  // namespace

std::string CastleThemeSpawner::EnvironmentPath(CastleTheme theme) {
  switch (theme) {
    case CastleTheme::Highway: return "Castle/Themes/ThemeHighway_1";
    case CastleTheme::Fortress: return "Castle/Themes/ThemeForest_3";
    case CastleTheme::Canyon: return "Castle/Themes/ThemeCanyon_2";
    case CastleTheme::Volcano: return "Castle/Themes/ThemeVolcano_4";
    case CastleTheme::Simple: return "Castle/Themes/ThemeSimple_5";
    case CastleTheme::Island: return "Castle/Themes/ThemeIsland_6";
    case CastleTheme::Foggy: return "Castle/Themes/ThemeFoggy_7";
    case CastleTheme::WarShip: return "Castle/Themes/ThemeWarShip_8";
    case CastleTheme::Snow: return "Castle/Themes/Theme_Snow_9";
    case CastleTheme::Theme10: return "Castle/Themes/Theme_10";
    case CastleTheme::Theme11: return "Castle/Themes/Theme_11";
    case CastleTheme::Theme12: return "Castle/Themes/Theme_12";
    case CastleTheme::Theme13: return "Castle/Themes/Theme_13";
    case CastleTheme::Theme14: return "Castle/Themes/Theme_14";
    case CastleTheme::Theme15: return "Castle/Themes/Theme_15";
    // Reached by None and by numbers past Theme15, which the list can hold because the theme is
    // read as a plain integer.
    default: return kDefaultEnvironment;
  }
}

void CastleThemeSpawner::Start() {
  data = engine::Resources::Load<CastleSpawnDataSO>(CastleSpawnDataSO::kLevelPath);
  if (!data) engine::Log::Error(std::string("CastleThemeSpawner: no castle list at ") + CastleSpawnDataSO::kLevelPath);
  UIManager::ShopTostart.Add(this, &CastleThemeSpawner::DisableVisuals);
  CastleComplateChacker::FirtOpenTheme.Add(this, &CastleThemeSpawner::DisableVisuals);
  subscribed_ = true;
  // None stands for nothing placed yet, so a castle with a theme such as Snow counts as a change
  // on the first call.
  theme = CastleTheme::None;
  DisableVisuals();
}

void CastleThemeSpawner::OnDestroy() {
  if (!subscribed_) return;
  UIManager::ShopTostart.Remove(this, &CastleThemeSpawner::DisableVisuals);
  CastleComplateChacker::FirtOpenTheme.Remove(this, &CastleThemeSpawner::DisableVisuals);
}

void CastleThemeSpawner::DisableVisuals() {
  collectibleIndex = UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible);
  if (engine::SceneManager::ActiveIndex() == CastleSpawner::kCastleMapScene || !data) return;
  const int entry = data->FindEntry(collectibleIndex);
  // A block skin without a castle keeps the environment that is there.
  if (entry < 0) return;
  const CastleTheme next = data->castleSpawnData[entry].theme;
  // An event can come without a new selection; an equal theme is left standing rather than
  // rebuilt.
  if (next == theme) return;
  theme = next;
  if (castle) engine::Destroy(castle.get());
  castle = nullptr;
  Spawn();
}

void CastleThemeSpawner::Spawn() {
  CastleTheme shown = theme;
  const int dev = engine::PlayerPrefs::GetInt(kDevThemeKey, -1);
  // Only the shown template changes; theme keeps the selected value, so later comparisons ignore
  // the override. A stored 9 shows Snow.
  if (dev != -1) shown = static_cast<CastleTheme>(dev);
  const std::string path = EnvironmentPath(shown);
  const engine::Template t = engine::Template::Find(path);
  if (!t) {
    engine::Log::Error("CastleThemeSpawner: no theme environment " + path);
    return;
  }
  auto* env = engine::Instantiate(t, transform());
  if (!env) return;
  env->transform()->SetLocalPosition(spawnPos);
  env->transform()->SetLocalScale(glm::vec3(1.f));
  castle = env;
}
