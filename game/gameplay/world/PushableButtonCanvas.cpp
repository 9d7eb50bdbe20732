/*
 * Fills the pad's label from the entry of its kind, then follows the locale's text updates until
 * it is destroyed.
 */
#include "game/gameplay/world/PushableButtonCanvas.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PushableButtonCanvas::Start() {
  // A pad without label art shows none.
  if (sprites.empty() && locales.empty()) return;
  // Kind 2 reads entry 1. Kind 0 would wrap to a huge unsigned value, so the test below rejects
  // it, and it checks both sizes before touching locales[entry].
  const size_t entry = static_cast<size_t>(index - 1);
  if (index < 1 || entry >= sprites.size() || entry >= locales.size() || !locales[entry]) {
    engine::Log::Error("PushableButtonCanvas: no sprite or label for kind " + std::to_string(index));
    return;
  }
  if (auto* image = img.get()) image->sprite = sprites[entry];
  activeLocale = locales[entry];
  auto* locale = activeLocale.get();
  // Sets the text at once, so the label need not wait for the first update event.
  if (auto* text = ugui.get()) text->SetText(locale->StringReference().GetLocalizedString());
  // The callback captures this label, so its token is kept for OnDestroy to remove it.
  textChanged_ = locale->OnUpdateString.Add([this](const std::string& s) {
    if (auto* text = ugui.get()) text->SetText(s);
  });
}

void PushableButtonCanvas::OnDestroy() {
  if (auto* locale = activeLocale.get(); locale && textChanged_) locale->OnUpdateString.Remove(textChanged_);
}
