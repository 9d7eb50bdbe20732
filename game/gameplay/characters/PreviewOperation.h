#pragma once
#include <memory>
#include <vector>

#include "engine/assets/InstanceHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Kvh::Spawners {

// One skin load: its handle and, once placed, the model.
struct PreviewOperation {
  engine::InstanceHandle asyncLoadOperation;
  engine::Ref<engine::Transform> instantiatedPreview;
  engine::EventToken completed;

  static std::shared_ptr<PreviewOperation> GetLastOperation(const std::vector<std::shared_ptr<PreviewOperation>>& list) {
    return list.empty() ? nullptr : list.back();
  }
};

}  // namespace Kvh::Spawners
