#pragma once
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

// Handle to a subscription added with a lambda; pass it to Remove.
struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
uint64_t NextEventToken();
void LogHandlerException(const std::string& owner, const char* what);
}  // namespace detail

// Multicast event. Subscriber order is kept. A raise calls a snapshot of the
// subscribers taken when it starts: handlers added during a raise are first
// called on the next one; handlers removed during a raise are still called in
// it (as with the delegates the game code was designed around). A subscriber
// whose owner object has been freed is skipped and dropped, never called.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Member function of an object; removable with the same (object, function).
  template <class T>
  void Add(T* obj, void (T::*fn)(Args...)) {
    auto s = std::make_shared<Sub>();
    s->id = detail::NextEventToken();
    s->target = obj;
    s->key = KeyOf(fn);
    s->fn = [obj, fn](Args... a) { (obj->*fn)(std::forward<Args>(a)...); };
    BindOwner(*s, obj);
    subs_.push_back(std::move(s));
  }

  // Removes the last subscription of this (object, function), if any.
  template <class T>
  void Remove(T* obj, void (T::*fn)(Args...)) {
    std::string key = KeyOf(fn);
    for (auto it = subs_.rbegin(); it != subs_.rend(); ++it) {
      if ((*it)->target == obj && (*it)->key == key) {
        subs_.erase(std::next(it).base());
        return;
      }
    }
  }

  // A free handler; lives until removed.
  EventToken Add(Handler h) { return AddOwned(nullptr, std::move(h)); }

  // A handler that dies with its owner object.
  EventToken Add(const Object* owner, Handler h) { return AddOwned(owner, std::move(h)); }

  void Remove(EventToken t) {
    for (auto it = subs_.begin(); it != subs_.end(); ++it) {
      if ((*it)->id == t.id) {
        subs_.erase(it);
        return;
      }
    }
  }

  void Clear() { subs_.clear(); }

  bool HasSubscribers() const {
    DropDead();
    return !subs_.empty();
  }
  size_t Count() const {
    DropDead();
    return subs_.size();
  }

  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  void Invoke(Args... args) const {
    if (subs_.empty()) return;
    auto snapshot = subs_;
    for (auto& s : snapshot) {
      if (s->owned && (!s->owner || !s->owner->object)) continue;
      try {
        s->fn(args...);
      } catch (const std::exception& e) {
        detail::LogHandlerException(OwnerName(*s), e.what());
      } catch (...) {
        detail::LogHandlerException(OwnerName(*s), "unknown exception");
      }
    }
    DropDead();
  }

 private:
  struct Sub {
    uint64_t id = 0;
    const void* target = nullptr;
    std::string key;
    Handler fn;
    bool owned = false;
    std::shared_ptr<detail::Life> owner;
  };

  template <class F>
  static std::string KeyOf(F fn) {
    std::string k(sizeof(fn), '\0');
    std::memcpy(k.data(), &fn, sizeof(fn));
    return k;
  }

  template <class T>
  static void BindOwner(Sub& s, T* obj) {
    const Object* o = nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
      o = obj;
    else if constexpr (std::is_polymorphic_v<T>)
      o = dynamic_cast<const Object*>(obj);
    if (o) {
      s.owned = true;
      s.owner = o->life();
    }
  }

  EventToken AddOwned(const Object* owner, Handler h) {
    auto s = std::make_shared<Sub>();
    s->id = detail::NextEventToken();
    s->fn = std::move(h);
    if (owner) {
      s->owned = true;
      s->owner = owner->life();
    }
    subs_.push_back(s);
    return EventToken{s->id};
  }

  static std::string OwnerName(const Sub& s) {
    if (s.owner && s.owner->object) return s.owner->object->name();
    return "<handler>";
  }

  void DropDead() const {
    std::erase_if(subs_, [](const std::shared_ptr<Sub>& s) { return s->owned && (!s->owner || !s->owner->object); });
  }

  mutable std::vector<std::shared_ptr<Sub>> subs_;
};

}  // namespace engine
