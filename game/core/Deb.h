#pragma once
#include <cstddef>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

// The developers' on-screen error log: the last error line of the engine
// log, in an editable text area at the top of the screen. Only in debug
// mode ("IsDebug"); otherwise it removes itself when enabled.
class Deb : public engine::Behaviour {
 public:
  // Text of the last error.
  std::string output;
  // What the text area shows; an edit there replaces it. The engine keeps
  // no separate stack trace, so an error's own text is shown.
  std::string stack;

  engine::Ref<engine::InputField> textArea;

 protected:
  void OnEnable() override;
  // Reads the log lines of the frame, then the interface pass.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ReadLog();
  void Draw();

  size_t seenLines_ = 0;
  engine::EventToken editToken_;
};
