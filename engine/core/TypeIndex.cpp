/*
 * Keeps one unordered array of components per type id, and each component remembers its own slot,
 * so Add and Remove need no search.
 */
#include "engine/core/TypeIndex.h"

namespace engine {
namespace {
struct Lists {
  std::vector<std::vector<Component*>> byType;
};
Lists& L() {
  static Lists l;
  return l;
}
uint32_t typeCount = 0;
}  // namespace

uint32_t TypeIndex::NewTypeId() { return typeCount++; }
uint32_t TypeIndex::TypeCount() { return typeCount; }

void TypeIndex::Add(Component* c) {
  auto& byType = L().byType;
  if (c->typeId_ >= byType.size()) byType.resize(c->typeId_ + 1);
  auto& list = byType[c->typeId_];
  c->typeSlot_ = static_cast<int32_t>(list.size());
  list.push_back(c);
}

// The last component fills the gap: removing A from [A, B, C] leaves [C, B]. The slot of -1,
// written last, makes a repeated call return at once.
void TypeIndex::Remove(Component* c) {
  if (c->typeSlot_ < 0) return;
  auto& list = L().byType[c->typeId_];
  Component* last = list.back();
  list[static_cast<size_t>(c->typeSlot_)] = last;
  last->typeSlot_ = c->typeSlot_;
  list.pop_back();
  c->typeSlot_ = -1;
}

const std::vector<Component*>& TypeIndex::Of(uint32_t typeId) {
  static const std::vector<Component*> none;
  const auto& byType = L().byType;
  return typeId < byType.size() ? byType[typeId] : none;
}

}  // namespace engine
