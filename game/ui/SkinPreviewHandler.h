#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/UnlockableType.h"

namespace engine {
class Transform;
}
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}

namespace Kvh::UI::Shop {

// One preview model: its reference and, once placed, its object.
struct PreviewOperation {
  std::string lastPreviewReference;
  engine::Ref<engine::Transform> instantiatedPreview;
};

// The shop's 3D preview of the selected item, placed under the holder of its
// type (0 characters and colours, 1 block skins).
class SkinPreviewHandler : public engine::Behaviour {
 public:
  static constexpr float kPreviewModelScale = 1.15f;

  std::string run = "run";
  engine::Ref<engine::GameObject> unlockParticle;
  std::vector<engine::Ref<engine::Transform>> holders;
  float previewModelScale = kPreviewModelScale;
  Unlockables::UnlockableType _type = Unlockables::UnlockableType::Character;
  const Unlockables::UnlockableObjectBase* lastSelection = nullptr;
  std::vector<PreviewOperation> activeOperationList;
  bool sub = false;
  // Times the unlock effect played.
  int unlockParticlePlays = 0;

  static const PreviewOperation* GetLastOperation(const std::vector<PreviewOperation>& list) {
    return list.empty() ? nullptr : &list.back();
  }
  // The model on show, if any.
  engine::Transform* Current() const;
  void OnSelectionChanged(Unlockables::UnlockableObjectBase* item, Unlockables::UnlockableType type);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::EventToken selection_, clicked_;
};

}  // namespace Kvh::UI::Shop
