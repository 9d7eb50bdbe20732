/*
 * Reads a string table from JSON into nested maps, from locale code to entry key to text, and
 * looks texts up in them.
 */
#include "engine/localization/StringTable.h"

#include <nlohmann/json.hpp>

namespace engine {

void StringTable::FromJson(const JsonReader& r) {
  if (!r.Node().is_object()) r.Fail("expected an object of locale codes");
  entries.clear();
  for (const auto& [code, table] : r.Node().items()) {
    const JsonReader locale = r.Child(code);
    if (!table.is_object()) locale.Fail("expected an object of entries");
    auto& out = entries[code];
    for (const auto& item : table.items()) out[item.key()] = locale.Get<std::string>(item.key());
  }
}

// The pointer leads into entries, so it must not be kept past a new FromJson or the table's
// lifetime.
const std::string* StringTable::Find(const std::string& localeCode, const std::string& entry) const {
  auto locale = entries.find(localeCode);
  if (locale == entries.end()) return nullptr;
  auto it = locale->second.find(entry);
  return it == locale->second.end() ? nullptr : &it->second;
}

}  // namespace engine
