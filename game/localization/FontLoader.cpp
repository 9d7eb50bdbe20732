/*
 * Apply fetches the current font from FontManagerBuiltIn and SetFont puts it on the text. It runs
 * on a language change, after each font load, and on enabling if the manager is ready; if not,
 * WaitForFont calls it later. OnDisable removes both subscriptions made by OnEnable.
 */
#include "game/localization/FontLoader.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "game/localization/FontManagerBuiltIn.h"

void FontLoader::Awake() {
  _text = GetComponent<engine::Text>();
  _materialLoader = GetComponent<TextMaterialPresetLoader>();
}

void FontLoader::OnEnable() {
  engine::Localization::SelectedLocaleChanged().Add(this, &FontLoader::OnLocaleChanged);
  // Between the manager's readiness and its first load there is no font
  // yet: the text keeps its own until the load lands.
  loadedToken_ = FontManagerBuiltIn::OnFontsLoaded.Add(gameObject(), [this] { Apply(); });
  subscribed_ = true;
  if (FontManagerBuiltIn::IsInitialized) Apply();
  else StartRoutine(WaitForFont());
}

void FontLoader::OnDisable() {
  if (!subscribed_) return;
  engine::Localization::SelectedLocaleChanged().Remove(this, &FontLoader::OnLocaleChanged);
  FontManagerBuiltIn::OnFontsLoaded.Remove(loadedToken_);
  subscribed_ = false;
}

engine::Routine FontLoader::WaitForFont() {
  co_await engine::WaitWhile([] { return !FontManagerBuiltIn::IsInitialized; });
  // The fonts-loaded event may already have set the font during the wait.
  if (!isAlreadyAssigned) Apply();
}

void FontLoader::OnLocaleChanged(const engine::Locale&) { Apply(); }

void FontLoader::Apply() {
  // GetFont returns null until a font is loaded, and the text then stays as it is.
  if (auto font = FontManagerBuiltIn::GetFont(fontIndex)) SetFont(font);
}

void FontLoader::SetFont(const std::shared_ptr<engine::FontAsset>& font) {
  // Covers a call made before Awake and a text that sits on a child object.
  if (!_text) _text = GetComponent<engine::Text>();
  if (!_text) _text = GetComponentInChildren<engine::Text>(true);
  if (!_text) return;
  _text->font = font;
  isAlreadyAssigned = true;
  if (_materialLoader) _materialLoader->UpdateMaterial();
}
