#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AsyncStatus.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// One addressable load or instantiation. It finishes on a later frame, on the
// main thread, at the frame's async-completion point; routines can wait for
// it with engine::WaitFor. Reach it through AssetHandle or InstanceHandle.
class AddressableOperation : public AsyncOperation {
 public:
  enum class Kind { Asset, Instance };

  AddressableOperation(std::string key, Kind kind, std::type_index type)
      : key_(std::move(key)), kind_(kind), type_(type) {}

  const std::string& key() const { return key_; }
  Kind kind() const { return kind_; }
  std::type_index type() const { return type_; }
  AsyncStatus status() const { return status_; }
  // Why it failed; empty otherwise.
  const std::string& error() const { return error_; }
  bool released() const { return released_; }
  // The loaded asset (Asset loads), until released.
  const std::shared_ptr<void>& asset() const { return asset_; }
  // The made object (Instance loads); null once it was destroyed.
  GameObject* instance() const { return instance_.get(); }

 private:
  friend class Addressables;
  friend class AddressableHandle;
  std::string key_;
  Kind kind_;
  std::type_index type_;
  AsyncStatus status_ = AsyncStatus::None;
  std::string error_;
  bool released_ = false;
  std::shared_ptr<void> asset_;
  Ref<GameObject> instance_;
  // Subscriptions made after completion run on the next frame unless removed.
  std::map<uint64_t, std::shared_ptr<bool>> late_;
};

}  // namespace engine
