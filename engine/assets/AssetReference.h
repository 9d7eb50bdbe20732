#pragma once
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"

namespace engine {

// A key set in content data that loads its asset on demand and keeps the one
// load it made, so an owner can release it later (on disable or destroy).
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string key) : key_(std::move(key)) {}

  const std::string& RuntimeKey() const { return key_; }
  bool RuntimeKeyIsValid() const { return !key_.empty(); }

  // One load per reference: a second call gives the first load back (with a
  // warning), or an empty handle if that load was of another type.
  template <class T>
  AssetHandle<T> LoadAssetAsync() {
    if (IsValid()) {
      Log::Warning("AssetReference '" + key_ + "' is already loaded");
      if (op_->type() != std::type_index(typeid(T))) return {};
      return AssetHandle<T>(op_);
    }
    auto h = Addressables::LoadAssetAsync<T>(key_);
    op_ = h.operation();
    return h;
  }
  // Not kept by the reference: release the instance through its handle.
  InstanceHandle InstantiateAsync(Transform* parent = nullptr) const {
    return Addressables::InstantiateAsync(key_, parent);
  }

  // Releases the kept load, if any.
  void ReleaseAsset();
  // A kept, unreleased load.
  bool IsValid() const { return op_ && !op_->released(); }
  bool IsDone() const { return op_ && op_->isDone(); }
  const std::shared_ptr<AddressableOperation>& OperationHandle() const { return op_; }
  // The kept load's asset, if it succeeded and is of type T.
  template <class T>
  std::shared_ptr<T> Asset() const {
    if (!IsValid() || op_->type() != std::type_index(typeid(T))) return nullptr;
    return AssetHandle<T>(op_).Result();
  }

 private:
  std::string key_;
  std::shared_ptr<AddressableOperation> op_;
};

}  // namespace engine
