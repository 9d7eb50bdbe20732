#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/InstanceHandle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace engine {

class Transform;

// Asynchronous loads by key. A load finishes on a later frame (by default the
// next), at the frame's async-completion point on the main thread; a key with
// nothing behind it fails there with a status and a logged error.
//
// A key names, in this order: an asset registered by content code for that
// type (sprites, materials, meshes…; any type, made by a factory); for a
// DataAsset type, the data asset at that resource path; for Template, the
// registered template; for TextAsset, the file resources/<key> as given.
//
// Loads of one key and type share one asset while any handle to it is
// unreleased; releasing the last one drops the loader's reference (holders of
// the Result keep theirs). A handle released before it finished completes
// silently and makes nothing. An instantiation whose parent was destroyed
// before it finished fails and makes nothing.
//
// Tests can hold every load (HoldCompletions) and finish them one by one in
// any order (CompleteNext), and make keys fail (SetFailure).
class Addressables {
 public:
  template <class T>
  using Factory = std::function<std::shared_ptr<T>()>;

  // ---- content registration (kept until the engine shuts down, like templates) ----
  template <class T>
  static void Register(const std::string& key, Factory<T> factory) {
    RegisterFactory(key, typeid(T), [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); });
  }
  // One fixed instance under `key`.
  template <class T>
  static void RegisterAsset(const std::string& key, std::shared_ptr<T> asset) {
    Register<T>(key, [asset] { return asset; });
  }
  static void Unregister(const std::string& key);

  // ---- loads ----
  template <class T>
  static AssetHandle<T> LoadAssetAsync(const std::string& key) {
    return AssetHandle<T>(Enqueue(key, typeid(T), [key]() { return Resolve<T>(key); }));
  }
  static InstanceHandle InstantiateAsync(const std::string& key, Transform* parent = nullptr);
  static InstanceHandle InstantiateAsync(const std::string& key, const glm::vec3& position,
                                         const glm::quat& rotation, Transform* parent = nullptr);

  // Drops the handle's hold on its asset (or cancels it if still loading).
  static void Release(const AddressableHandle& handle);
  // Destroys the object and releases its handle. False when the object was
  // not made by InstantiateAsync (it is then left alone).
  static bool ReleaseInstance(GameObject* instance);
  static bool ReleaseInstance(const InstanceHandle& handle);

  // Unreleased successful loads of `key` (any type).
  static int RefCount(const std::string& key);

  // ---- test control ----
  // While held, nothing finishes by itself.
  static void HoldCompletions(bool hold);
  // Finishes the oldest unfinished load of `key` now. False if there is none.
  static bool CompleteNext(const std::string& key);
  // Finishes every unfinished load, oldest first; returns how many.
  static int CompleteAll();
  // Unfinished loads (of `key`, or of all keys).
  static int PendingCount(const std::string& key = {});
  // Frames from a request to its completion (at least 1).
  static void SetLatencyFrames(int frames);
  // Every load of `key` fails with `message` until cleared.
  static void SetFailure(const std::string& key, const std::string& message);
  static void ClearFailures();

  // Drops pending loads, cached assets and test controls (engine shutdown).
  static void Reset();

  // What a resolver gives back.
  struct Outcome {
    std::shared_ptr<void> asset;
    std::string error;
  };

 private:
  static void RegisterFactory(const std::string& key, std::type_index type,
                              std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<AddressableOperation> Enqueue(const std::string& key, std::type_index type,
                                                       std::function<Outcome()> resolve);
  static std::shared_ptr<AddressableOperation> EnqueueInstance(const std::string& key, Transform* parent,
                                                               const glm::vec3* position, const glm::quat* rotation);
  // A registered factory for (key, type): 1 made, 0 none, -1 another type is registered.
  static int FromFactory(const std::string& key, std::type_index type, Outcome& out);
  static std::string Describe(std::type_index type);
  struct Pending;
  struct RunState;
  static RunState& S();
  static void Finish(Pending p);
  static void FinishAsset(Pending& p, AsyncStatus& status, std::string& error);
  static void FinishInstance(Pending& p, AsyncStatus& status, std::string& error);
  static void RunDue();
  static void EnsureSystem();

  template <class T>
  static Outcome Resolve(const std::string& key) {
    Outcome out;
    const int found = FromFactory(key, typeid(T), out);
    if (found != 0) return out;
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      try {
        if (auto a = Resources::Load<T>(key)) return {a, {}};
      } catch (const ContentError& e) {
        return {nullptr, e.what()};
      }
    } else if constexpr (std::is_same_v<T, Template>) {
      if (Template::Exists(key)) return {std::make_shared<Template>(Template::Find(key)), {}};
    } else if constexpr (std::is_same_v<T, TextAsset>) {
      if (auto text = Resources::LoadText(key)) return {std::make_shared<TextAsset>(TextAsset{key, *text}), {}};
    }
    return {nullptr, "no " + Describe(typeid(T)) + " at key '" + key + "'"};
  }
};

}  // namespace engine
