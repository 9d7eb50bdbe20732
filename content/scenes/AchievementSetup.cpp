/*
 * Sets up the one achievement driver: it loads the catalogue, adds the driver to a switched-off
 * object, hands it the groups and then switches the object on.
 */
#include "content/scenes/AchievementSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Resources.h"
#include "game/results/achievements/AchievementCatalog.h"
#include "game/results/achievements/AchievementUnlocker.h"

namespace content::scenes {

void AddAchievementUnlocker() {
  if (engine::FindObjectOfType<Achievement::AchievementUnlocker>()) return;
  auto catalog = engine::Resources::Load<Achievement::AchievementCatalog>("Achievements/Catalog");
  // Checked before the object is created, so a missing catalogue leaves no half-built driver for a
  // later call to find.
  if (!catalog) throw engine::ContentError("Achievements/Catalog.json is missing");
  auto* go = engine::GameObject::Create("AchievementUnlocker");
  // The groups are set before the driver's start filters them.
  go->SetActive(false);
  auto* unlocker = go->AddComponent<Achievement::AchievementUnlocker>();
  unlocker->_achievementsGroups = catalog->Groups();
  go->SetActive(true);
}

}  // namespace content::scenes
