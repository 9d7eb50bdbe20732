/*
 * Reads lists of lines keyed by language from JSON and finds them by LocaleTable. Load turns a
 * failed read into an empty table, so its callers need no null check.
 */
#include "game/localization/TextLists.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Kvh::Translation {

void TextLists::FromJson(const engine::JsonReader& r) {
  if (!r.Node().is_object()) r.Fail("expected an object of language lists");
  lists.clear();
  for (const auto& item : r.Node().items()) {
    // Creates the entry even if its array is empty; keys unknown to TextLanguages::Key are stored
    // but not reached through List.
    auto& out = lists[item.key()];
    for (const auto& line : r.Array(item.key())) out.push_back(line.As<std::string>());
  }
}

const std::vector<std::string>& TextLists::List(LocaleTable language) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<std::string> kNone;
  auto it = lists.find(std::string(TextLanguages::Key(language)));
  return it == lists.end() ? kNone : it->second;
}

std::shared_ptr<TextLists> TextLists::Load(const std::string& path) {
  std::shared_ptr<TextLists> table;
  try {
    table = engine::Resources::Load<TextLists>(path);
    if (!table) engine::Log::Error("Text table resources/" + path + ".json is missing");
  } catch (const std::exception&) {
    // The reader has logged the file and field.
  }
  // Serves a null result and an exception alike, since a throw leaves the table unassigned.
  return table ? table : std::make_shared<TextLists>();
}

}  // namespace Kvh::Translation
