#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The limited offer's pop-up: one card per product of the offer.
class IAPBundles : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> AllBundles;
  engine::Ref<engine::GameObject> panel;

  // Shows card i alone, and the panel; an index without a card shows nothing.
  void ActivePopUp(int i);
  void DeactivePanel();
  bool IsOpen() const;
};
