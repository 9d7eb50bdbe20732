#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every reference to it; cleared when the object is freed.
struct Life {
  Object* object = nullptr;
};
}  // namespace detail

// Base of everything that lives in a scene: game objects and their components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string n) { name_ = std::move(n); }
  uint64_t GetInstanceID() const { return id_; }

  // True from Destroy() until the object is freed at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }
  const std::shared_ptr<detail::Life>& life() const { return life_; }

 protected:
  friend class ObjectRegistry;
  std::string name_;
  bool destroyPending_ = false;

 private:
  uint64_t id_;
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
