/*
 * Edits a text value from typed characters and from direct sets. Changes go through Set, which
 * filters, compares, stores, refreshes the linked text and placeholder, and then notifies if
 * asked. Focus is recorded both in `focused_` and in UISystem, and the activate and deactivate
 * methods keep the two in step.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// Drops the last UTF-8 code point.
void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Continuation bytes look like 10xxxxxx, so popping goes on until a lead byte is removed: "é"
    // (C3 A9) loses both bytes.
    if ((c & 0xC0) != 0x80) return;
  }
}
}  // namespace

std::string InputField::Filter(std::string text) const {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    const unsigned char u = static_cast<unsigned char>(ch);
    bool keep = true;
    switch (contentType) {
      case InputContentType::IntegerNumber: keep = std::isdigit(u) || (ch == '-' && out.empty()); break;
      case InputContentType::DecimalNumber:
        keep = std::isdigit(u) || (ch == '-' && out.empty()) || (ch == '.' && out.find('.') == std::string::npos);
        break;
      case InputContentType::Alphanumeric: keep = std::isalnum(u) != 0; break;
      default: keep = ch != '\n' && ch != '\r'; break;
    }
    if (keep) out.push_back(ch);
  }
  if (characterLimit > 0) {
    // Cut at a code point boundary.
    size_t count = 0, cut = out.size();
    // Counts lead bytes only: with a limit of 2, "aéb" is cut at byte 3 and keeps "aé".
    for (size_t i = 0; i < out.size(); ++i) {
      if ((static_cast<unsigned char>(out[i]) & 0xC0) == 0x80) continue;
      if (count == static_cast<size_t>(characterLimit)) {
        cut = i;
        break;
      }
      ++count;
    }
    out.resize(cut);
  }
  return out;
}

void InputField::Set(std::string text, bool notify) {
  text = Filter(std::move(text));
  // Comparing after filtering means a rejected keystroke neither refreshes nor notifies.
  if (text == text_) return;
  text_ = std::move(text);
  Refresh();
  if (notify) onValueChanged(text_);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Refresh() {
  if (Text* t = textComponent.get()) t->SetText(text_);
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (readOnly || !IsInteractable()) return;
  focused_ = true;
  UISystem::SetFocused(this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the calls below, so a handler that deactivates the field again returns early
  // and onEndEdit does not repeat.
  focused_ = false;
  if (UISystem::focused() == this) UISystem::SetFocused(nullptr);
  onEndEdit(text_);
}

void InputField::ProcessTyped(std::string_view chars) {
  if (!focused_ || readOnly) return;
  std::string next = text_;
  for (char c : chars) {
    if (c == '\b') {
      PopCodePoint(next);
    } else if (c == '\n' || c == '\r') {
      // Text typed before the line break is committed first so that onSubmit sees it; characters
      // after the break are dropped.
      Set(std::move(next), true);
      onSubmit(text_);
      DeactivateInputField();
      return;
    } else {
      next.push_back(c);
    }
  }
  Set(std::move(next), true);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  ActivateInputField();
}

void InputField::OnDeactivate() {
  Selectable::OnDeactivate();
  DeactivateInputField();
}

}  // namespace engine
