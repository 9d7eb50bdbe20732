#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "engine/core/Scene.h"
#include "engine/localization/FontFace.h"
#include "engine/localization/Locale.h"
#include "engine/ui/FontAsset.h"

// The font of one language.
struct FontData {
  std::string localeCode;  // "en", "ar", … or "enOld"
  std::shared_ptr<engine::FontAsset> font;
};

// The persistent font manager: the one font of the selected locale, read
// from its file with FreeType, for every text.
class FontManagerBuiltIn : public engine::Behaviour {
 public:
  std::vector<FontData> _fontDatas;
  std::shared_ptr<engine::FontAsset> _defaultFont;

  // After a load, exactly the font of the selected locale.
  static inline std::vector<std::shared_ptr<engine::FontAsset>> Fonts;
  // True once the localization system is initialised (before any font is
  // loaded); never reset to false during a run.
  static inline bool IsInitialized = false;
  // The face read for Fonts[0], null while none is loaded.
  static inline std::shared_ptr<engine::FontFace> LoadedFace;
  // Raised after each load, once Fonts holds the new font.
  static inline engine::Event<> OnFontsLoaded;

  // Clamped into the list; null while no font is loaded.
  static std::shared_ptr<engine::FontAsset> GetFont(int fontIndex);
  void LoadFont(std::string code);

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
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.FontManagerBuiltIn", [] {
    IsInitialized = false;
    Fonts.clear();
    LoadedFace = nullptr;
    OnFontsLoaded.Clear();
  }};
};
