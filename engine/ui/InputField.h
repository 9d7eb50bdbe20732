#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name };

// An editable text field. A click focuses it; while focused it takes the
// characters typed each frame ('\b' deletes, '\n' or '\r' ends the edit).
class InputField : public Selectable, public IPointerClickHandler {
 public:
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  Event<std::string> onSubmit;
  // Shows the text; the placeholder shows while the text is empty.
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  InputContentType contentType = InputContentType::Standard;
  int characterLimit = 0;  // 0: no limit
  bool readOnly = false;

  const std::string& text() const { return text_; }
  // Applies the content type and limit; raises onValueChanged on a change.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit (raising onEndEdit) if focused.
  void DeactivateInputField();
  // Typed characters, as a front end delivers them.
  void ProcessTyped(std::string_view chars);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnDeactivate() override;

 private:
  std::string Filter(std::string text) const;
  void Set(std::string text, bool notify);
  void Refresh();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
