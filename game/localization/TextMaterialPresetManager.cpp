/*
 * Holds the material preset that fits the selected locale and hands out its materials by slot.
 * LoadMaterialPreset makes the choice again after startup, on locale changes and after scene
 * unloads; GetMaterial only reads the result.
 */
#include "game/localization/TextMaterialPresetManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/Localization.h"
#include "game/monetization/framework/ABController.h"

std::shared_ptr<engine::Material> TextMaterialPresetManager::GetMaterial(int index) {
  // An empty code means that no preset has been chosen, either not yet or because none matched.
  if (_presetData.LocaleCode.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(_presetData.Materials.size())) return nullptr;
  return _presetData.Materials[static_cast<size_t>(index)];
}

void TextMaterialPresetManager::LoadMaterialPreset() {
  const engine::Locale* locale = engine::Localization::SelectedLocale();
  std::string code = locale ? locale->code : "";
  // Only English has a separate preset for the old UI. If "enOld" is absent, the search falls back
  // to "default", not to "en".
  if (!ABController::NewUIActive && code == "en") code = "enOld";
  _localeCode = code;
  const TextMaterialPresetData* found = nullptr;
  for (const auto& p : _materialPresetDatas)
    if (p.LocaleCode == code) {
      found = &p;
      break;
    }
  // A second pass, so that an exact match wins even when "default" stands earlier in the list.
  if (!found)
    for (const auto& p : _materialPresetDatas)
      if (p.LocaleCode == "default") {
        found = &p;
        break;
      }
  // Resetting to an empty preset keeps the previous language's materials from being handed out.
  _presetData = found ? *found : TextMaterialPresetData{};
  // After a fallback the requested code stays: "fr" served by "default" leaves "fr" here and
  // "default" in the preset.
  if (!found) _localeCode.clear();
}

void TextMaterialPresetManager::Start() {
  engine::DontDestroyOnLoad(gameObject());
  StartRoutine(Initialise());
}

engine::Routine TextMaterialPresetManager::Initialise() {
  co_await engine::WaitFor(engine::Localization::InitializationOperation());
  engine::Localization::SelectedLocaleChanged().Add(this, &TextMaterialPresetManager::OnLocaleChanged);
  // The object may be destroyed during the wait above, so OnDestroy needs to know whether the
  // handler was added.
  subscribed_ = true;
  LoadMaterialPreset();
}

void TextMaterialPresetManager::OnEnable() {
  engine::SceneManager::sceneUnloaded.Add(this, &TextMaterialPresetManager::OnSceneUnloaded);
}

void TextMaterialPresetManager::OnDisable() {
  engine::SceneManager::sceneUnloaded.Remove(this, &TextMaterialPresetManager::OnSceneUnloaded);
}

void TextMaterialPresetManager::OnDestroy() {
  if (subscribed_)
    engine::Localization::SelectedLocaleChanged().Remove(this, &TextMaterialPresetManager::OnLocaleChanged);
}

void TextMaterialPresetManager::OnLocaleChanged(const engine::Locale&) { LoadMaterialPreset(); }

void TextMaterialPresetManager::OnSceneUnloaded(engine::Scene) {
  // Runs first, so the preset choice sees any change this makes to NewUIActive.
  ABController::UpdateProperties();
  LoadMaterialPreset();
}
