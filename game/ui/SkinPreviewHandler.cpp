/*
 * Swaps the 3D preview model as the shop selection moves and switches on the unlock effect. Awake
 * subscribes to two class-wide events and stores the tokens that OnDestroy uses to unsubscribe. A
 * new selection destroys the old model, then records the new one in activeOperationList, whose
 * last entry is what Current reads.
 */
#include "game/ui/SkinPreviewHandler.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/ui/PurchasableButton.h"
#include "game/ui/UnlockableObjectBase.h"

namespace Kvh::UI::Shop {

void SkinPreviewHandler::Awake() {
  sub = true;
  selection_ = Unlockables::UnlockableObjectBase::OnSelectedUnlockableChange.Add(
      this, [this](Unlockables::UnlockableObjectBase* item, Unlockables::UnlockableType type) {
        OnSelectionChanged(item, type);
      });
  clicked_ = PurchasableButton::OnItemClicked.Add(this, [this](Unlockables::UnlockableType, int, bool unlocked) {
    if (!unlocked) return;
    ++unlockParticlePlays;
    if (auto* p = unlockParticle.get()) p->SetActive(true);
  });
}

void SkinPreviewHandler::OnDestroy() {
  if (selection_) Unlockables::UnlockableObjectBase::OnSelectedUnlockableChange.Remove(selection_);
  if (clicked_) PurchasableButton::OnItemClicked.Remove(clicked_);
  sub = false;
}

engine::Transform* SkinPreviewHandler::Current() const {
  const auto* op = GetLastOperation(activeOperationList);
  return op ? op->instantiatedPreview.get() : nullptr;
}

void SkinPreviewHandler::OnSelectionChanged(Unlockables::UnlockableObjectBase* item, Unlockables::UnlockableType type) {
  if (!item || (item == lastSelection && type == _type)) return;
  lastSelection = item;
  _type = type;
  const auto* last = GetLastOperation(activeOperationList);
  // An item without a preview keeps the old model, and items with the same reference share one;
  // either way the model is only made active again.
  if (item->preview.empty() || (last && last->lastPreviewReference == item->preview)) {
    if (auto* shown = Current()) shown->gameObject()->SetActive(true);
    return;
  }
  // One model at a time: the previous one goes before the next is placed.
  for (auto& op : activeOperationList)
    if (auto* t = op.instantiatedPreview.get()) engine::Destroy(t->gameObject());
  activeOperationList.clear();
  const size_t holder = type == Unlockables::UnlockableType::Collectible ? 1 : 0;
  // A missing or empty holder gives null, and the model then goes under this object's own
  // transform.
  engine::Transform* parent = holder < holders.size() ? holders[holder].get() : nullptr;
  auto* model = engine::GameObject::Create("Preview " + item->preview, parent ? parent : transform());
  auto* t = model->transform();
  t->SetLocalPosition(item->localPosition);
  // The item's angles are in degrees while glm builds the quaternion from radians; unconverted, 90
  // would be read as 90 radians.
  t->SetLocalRotation(glm::quat(glm::radians(item->localRotation)));
  // With the default factor of 1.15, an item scale of 2 ends up as 2.3.
  t->SetLocalScale(item->localScale * previewModelScale);
  activeOperationList.push_back({item->preview, engine::Ref<engine::Transform>(t)});
}

}  // namespace Kvh::UI::Shop
