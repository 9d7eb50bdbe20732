#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to an engine object (or to an interface an engine object
// implements). It reads empty once the object has been freed, so anything held
// across frames is held as a Ref.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

  Ref& operator=(T* p) {
    Reset(p);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Reset(nullptr);
    return *this;
  }

  T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool IsEmpty() const { return get() == nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  template <class U>
  friend class Ref;

  void Reset(T* p) {
    ptr_ = p;
    life_.reset();
    if (!p) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      life_ = static_cast<const Object*>(p)->life();
    } else {
      // An interface: reach the engine object behind it.
      if (auto* o = dynamic_cast<const Object*>(p)) life_ = o->life();
    }
    if (!life_) ptr_ = nullptr;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
