#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/localization/Locale.h"

namespace Kvh::Translation {

// Restores the player's language at start, applies it, and keeps the
// preference "Language" (the locale's full name) up to date on every change.
class Localizer : public engine::Behaviour {
 public:
  static constexpr const char* kLanguageKey = "Language";
  static constexpr const char* kEnglish = "English (en)";

  // The locale of that exact name; else English; else the first one; null
  // only without locales.
  static const engine::Locale* FindLocaleByName(std::string_view name);
  void InitSave();
  engine::Routine SetLanguage();
  void OnLocaleChanged(const engine::Locale& locale);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Run();
  bool subscribed_ = false;
};

}  // namespace Kvh::Translation
