/*
 * Initialise waits for localization, subscribes to locale changes and marks the manager ready,
 * then waits for the publisher before it loads the first font. Locale changes and scene unloads
 * also call LoadFont, which picks the font for a code, reads its face, replaces the shared list
 * and raises OnFontsLoaded. FontLoader answers that event by calling GetFont.
 */
#include "game/localization/FontManagerBuiltIn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/Localization.h"
#include "game/monetization/framework/ABController.h"
#include "platform/Platform.h"


void FontManagerBuiltIn::Start() {
  engine::DontDestroyOnLoad(gameObject());
  StartRoutine(Initialise());
}

engine::Routine FontManagerBuiltIn::Initialise() {
  co_await engine::WaitFor(engine::Localization::InitializationOperation());
  engine::Localization::SelectedLocaleChanged().Add(this, &FontManagerBuiltIn::OnLocaleChanged);
  subscribed_ = true;
  // Set before the publisher wait, so a waiting FontLoader resumes while GetFont may still return
  // null; OnFontsLoaded brings it the font later.
  IsInitialized = true;
  co_await engine::WaitUntil([] { return platform::Publisher().IsReady(); });
  if (const engine::Locale* l = engine::Localization::SelectedLocale()) LoadFont(l->code);
  else LoadFont("");
}

void FontManagerBuiltIn::OnEnable() { engine::SceneManager::sceneUnloaded.Add(this, &FontManagerBuiltIn::OnSceneUnloaded); }

void FontManagerBuiltIn::OnDisable() { engine::SceneManager::sceneUnloaded.Remove(this, &FontManagerBuiltIn::OnSceneUnloaded); }

void FontManagerBuiltIn::OnDestroy() {
  // The object can be destroyed before Initialise has subscribed.
  if (subscribed_) engine::Localization::SelectedLocaleChanged().Remove(this, &FontManagerBuiltIn::OnLocaleChanged);
}

void FontManagerBuiltIn::OnLocaleChanged(const engine::Locale& locale) { LoadFont(locale.code); }

void FontManagerBuiltIn::OnSceneUnloaded(engine::Scene) {
  // A change of the new-UI switch shows on the font at the next scene.
  ABController::UpdateProperties();
  if (const engine::Locale* l = engine::Localization::SelectedLocale()) LoadFont(l->code);
}

void FontManagerBuiltIn::LoadFont(std::string code) {
  // Under the old UI English has its own entry: "en" becomes "enOld", while "ar" stays "ar".
  if (!ABController::NewUIActive && code == "en") code = "enOld";
  // Stays in use when no entry matches the code.
  std::shared_ptr<engine::FontAsset> font = _defaultFont;
  for (const FontData& d : _fontDatas)
    if (d.localeCode == code) {
      font = d.font;
      break;
    }
  if (!font) {
    engine::Log::Warning("Fonts: no font for '" + code + "' and no default font");
    return;
  }
  // An empty file name is allowed: the font is then used without a face.
  std::shared_ptr<engine::FontFace> face = font->file.empty() ? nullptr : engine::FontFace::Shared(font->file, font->faceIndex);
  if (!face && !font->file.empty()) {
    // A font file gone from the system: texts keep the font they have.
    engine::Log::Warning("Fonts: the font of '" + code + "' (" + font->file + ") did not load; texts keep their font");
    return;
  }
  if (face) font->lineHeight = face->lineHeight;
  LoadedFace = face;
  Fonts = {font};
  IsInitialized = true;
  // Raised last, because listeners call GetFont and need the new list.
  OnFontsLoaded();
}

std::shared_ptr<engine::FontAsset> FontManagerBuiltIn::GetFont(int fontIndex) {
  if (Fonts.empty()) return nullptr;
  // With one font loaded, -1 and 5 both give index 0.
  return Fonts[static_cast<size_t>(std::clamp(fontIndex, 0, static_cast<int>(Fonts.size()) - 1))];
}
