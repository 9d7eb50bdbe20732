#pragma once
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Live components by concrete type, and for each type asked about, which
// concrete types are one (with the pointer offset). Lookups by type walk the
// few components that can match instead of casting every component.
class TypeIndex {
 public:
  static uint32_t NewTypeId();
  static uint32_t TypeCount();
  static void Add(Component* c);
  static void Remove(Component* c);
  static const std::vector<Component*>& Of(uint32_t typeId);
};

// The dense id of a concrete component type.
template <class T>
uint32_t TypeIdOf() {
  static const uint32_t id = TypeIndex::NewTypeId();
  return id;
}

// Cast from a component to T, decided once per concrete type: a concrete
// type's object layout is fixed, so the offset to its T part is too.
template <class T>
class CastTo {
 public:
  static T* From(Component* c) {
    const int32_t off = OffsetFor(c);
    return off == kNo ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + off);
  }
  // Whether components of this concrete type are a T (false when unknown and none is live).
  static bool TypeIs(uint32_t typeId) {
    const auto& live = TypeIndex::Of(typeId);
    return !live.empty() && OffsetFor(live.front()) != kNo;
  }

 private:
  static constexpr int32_t kUnknown = INT32_MIN, kNo = INT32_MIN + 1;
  static int32_t OffsetFor(Component* c) {
    static std::vector<int32_t> offsets;
    const uint32_t id = c->typeId();
    if (id >= offsets.size()) offsets.resize(TypeIndex::TypeCount() > id ? TypeIndex::TypeCount() : id + 1, kUnknown);
    int32_t& off = offsets[id];
    if (off == kUnknown) {
      T* t = dynamic_cast<T*>(c);
      off = t ? static_cast<int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) : kNo;
    }
    return off;
  }
};

}  // namespace engine
