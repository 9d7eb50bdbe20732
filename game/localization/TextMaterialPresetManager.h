#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"
#include "engine/core/Scene.h"
#include "engine/localization/Locale.h"
#include "game/localization/TextMaterialPresetData.h"

// The persistent picker of the text material preset of the selected locale.
class TextMaterialPresetManager : public engine::Behaviour {
 public:
  std::vector<TextMaterialPresetData> _materialPresetDatas;
  std::string _localeCode;

  static inline TextMaterialPresetData _presetData;

  // Null without a current preset, or for a slot it does not have.
  static std::shared_ptr<engine::Material> GetMaterial(int index);
  void LoadMaterialPreset();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Initialise();
  void OnLocaleChanged(const engine::Locale& locale);
  void OnSceneUnloaded(engine::Scene scene);
  bool subscribed_ = false;
  static inline const engine::RunReset reset_{"game.TextMaterialPresetManager", [] { _presetData = {}; }};
};
