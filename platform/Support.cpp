/*
 * Splits comma lists, ties callbacks to an engine object's life and runs callbacks guarded.
 */
#include "platform/Support.h"

#include "engine/core/Behaviour.h"

namespace platform::detail {

std::vector<std::string> SplitList(std::string_view commaList) {
  std::vector<std::string> out;
  size_t start = 0;
  // For "a," the second pass starts at 2, equal to the size; substr still allows that and yields
  // an empty item, which is dropped.
  while (start <= commaList.size()) {
    size_t comma = commaList.find(',', start);
    if (comma == std::string_view::npos) comma = commaList.size();
    auto item = commaList.substr(start, comma - start);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (!item.empty()) out.emplace_back(item);
    start = comma + 1;
  }
  return out;
}

Listener MakeListener(std::function<void()> fn, const engine::Object* owner) {
  Listener l;
  l.fn = std::move(fn);
  if (owner) {
    // Set apart from the pointer so Alive() can tell a listener without an owner from one whose
    // owner is gone.
    l.owned = true;
    l.owner = owner->life();
  }
  return l;
}

void CallSafely(const char* what, const std::function<void()>& fn) {
  if (fn) engine::SafeCall(nullptr, what, fn);
}

}  // namespace platform::detail
