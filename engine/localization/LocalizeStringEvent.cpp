/*
 * Turns changes of reference, variable or selected locale into a fresh lookup whose text is stored
 * and raised to listeners; the locale subscription lasts from OnActivate to OnDeactivate.
 */
#include "engine/localization/LocalizeStringEvent.h"

#include "engine/localization/Localization.h"

namespace engine {

void LocalizeStringEvent::SetStringReference(LocalizedString s) {
  string_ = std::move(s);
  Changed();
}

void LocalizeStringEvent::SetTable(std::string table) {
  // Raises at once with the old entry, so use SetStringReference to change table and entry
  // together with a single update.
  string_.SetReference(std::move(table), string_.entry());
  Changed();
}

void LocalizeStringEvent::SetEntry(std::string entry) {
  string_.SetReference(string_.table(), std::move(entry));
  Changed();
}

void LocalizeStringEvent::RefreshString() {
  text_ = string_.GetLocalizedString();
  OnUpdateString(text_);
}

void LocalizeStringEvent::Changed() {
  if (isActiveAndEnabled() && !string_.IsEmpty()) RefreshString();
}

void LocalizeStringEvent::OnActivate() {
  localeToken_ = Localization::SelectedLocaleChanged().Add(this, [this](const Locale&) { Changed(); });
  if (!string_.IsEmpty()) RefreshString();
}

void LocalizeStringEvent::OnDeactivate() {
  Localization::SelectedLocaleChanged().Remove(localeToken_);
  localeToken_ = {};
}

}  // namespace engine
