/*
 * Opens the settings screen and clicks the language row that the setting and the level index pick.
 */
#include "app/LanguageTaps.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/core/UIManager.h"
#include "game/localization/LanguageSelectorButton.h"

namespace app {

void LanguageTaps::BeforeRace(int levelIndex) {
  const std::string choice = engine::Settings::GetString("autoplay.language", "");
  // A fixed locale is applied before the first level only; "cycle" goes on for every level.
  if (choice.empty() || (choice != "cycle" && levelIndex != 0)) return;
  auto* ui = ::UIManager::instance.get();
  if (!ui || !ui->settingsCanvas) return;
  ui->SettingsCanvasToggle(true);
  const std::vector<LanguageSelectorButton*> rows = engine::FindObjectsOfType<LanguageSelectorButton>(true);
  if (rows.empty()) return;
  LanguageSelectorButton* row = nullptr;
  if (choice == "cycle") {
    // The index wraps round the list: with 5 rows, level index 7 takes row 2.
    row = rows[static_cast<size_t>(levelIndex) % rows.size()];
  } else {
    for (auto* r : rows)
      if (r->localeName == choice) row = r;
  }
  if (!row) {
    engine::Log::Warning("Autoplay: no language row '" + choice + "' (setting autoplay.language)");
    // No row is clicked on this way out, so the screen is closed here.
    ui->SettingsCanvasToggle(false);
    return;
  }
  engine::Log::Info("Autoplay: language " + row->localeName);
  // The row closes the settings screen.
  row->SelectLocaleButtonClick();
}

}  // namespace app
