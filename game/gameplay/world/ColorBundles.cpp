/*
 * Turns a JSON list of resource paths into loaded colour records in the listed order, clearing the
 * old list first so that a repeated read does not append.
 */
#include "game/gameplay/world/ColorBundles.h"

#include "engine/core/Resources.h"

namespace Kvh::CharacterBundles {

void ColorBundles::FromJson(const engine::JsonReader& r) {
  atlasMaps.clear();
  for (const engine::JsonReader& entry : r.Array("atlasMaps")) {
    const std::string path = entry.As<std::string>();
    auto record = engine::Resources::Load<AtlasHolderSO>(path);
    if (!record) entry.Fail("no colour record at '" + path + "'");
    atlasMaps.push_back(std::move(record));
  }
}

}  // namespace Kvh::CharacterBundles
