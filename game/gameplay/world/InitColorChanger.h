#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// A scene decoration: gives each of its renderers the chosen material when created.
class InitColorChanger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Renderer>> toChange;
  std::vector<std::shared_ptr<engine::Material>> materialChoices;
  int materialChoice = 0;

 protected:
  void Awake() override;
};
