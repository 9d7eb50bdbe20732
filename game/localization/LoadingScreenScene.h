#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

// The light-hearted line on the loading screen, in the player's language
// (resources/Texts/LoadingLines.json). The line is chosen once per life.
class LoadingScreenScene : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Texts/LoadingLines";

  engine::Ref<engine::Text> loadingText;
  std::vector<std::string> textToUse;
  int listIndex = 0;

  // Types the chosen line of `list` one character at a time, over and over.
  engine::Routine PlayText(std::vector<std::string> list);

 protected:
  void Start() override;
};
