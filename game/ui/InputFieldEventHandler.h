#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PlayerCanvasHandler;

// Renames the player's own name tag from a text field.
class InputFieldEventHandler : public engine::Behaviour {
 public:
  engine::Ref<PlayerCanvasHandler> playerCanvasHandler;

  void ChangeNick(const std::string& text);

 protected:
  void Start() override;
};
