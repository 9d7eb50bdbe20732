#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// Makes room for the ticket line of a bundle card in ticket mode.
class BundelTicketContentPositioner : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ticketText;
  engine::Ref<engine::RectTransform> bundleContentGreenBG;
  glm::vec2 targetHeightWeight{0.f, 0.f};

 protected:
  void Start() override;
};
