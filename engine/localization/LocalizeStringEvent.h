#pragma once
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/localization/LocalizedString.h"

namespace engine {

// Binds a localized string to whatever shows it: while active and enabled it
// raises OnUpdateString with the text when it becomes active, when the
// selected locale changes and when its reference or variables change (an
// empty reference raises nothing). Disabling it leaves the label to show
// fixed text.
class LocalizeStringEvent : public Component {
 public:
  Event<const std::string&> OnUpdateString;

  const LocalizedString& StringReference() const { return string_; }
  void SetStringReference(LocalizedString s);
  void SetTable(std::string table);
  void SetEntry(std::string entry);
  template <class... A>
  void SetVariable(const std::string& name, A&&... value) {
    string_.SetVariable(name, std::forward<A>(value)...);
    Changed();
  }

  // Raises OnUpdateString now, whatever the component's state.
  void RefreshString();
  // The text last raised.
  const std::string& text() const { return text_; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Changed();
  LocalizedString string_;
  std::string text_;
  EventToken localeToken_;
};

}  // namespace engine
