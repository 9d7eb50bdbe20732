#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The "no ads" lines of the bundle cards go once no-ads is owned.
class BundlesNoadsTextRemover : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> noAdsText;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Hide();
  engine::EventToken purchase_;
};
