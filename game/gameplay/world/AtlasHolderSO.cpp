/*
 * Fills a colour record from JSON, taking the colour as a hex string or as four numbers, and
 * builds a material from it when none is given.
 */
#include "game/gameplay/world/AtlasHolderSO.h"

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"

namespace {

engine::Color ReadColor(const engine::JsonReader& r, std::string_view field) {
  const engine::JsonReader node = r.Child(field);
  if (node.Node().is_string()) {
    if (auto c = engine::Color::FromHex(node.As<std::string>())) return *c;
    node.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  }
  return engine::Color(node.As<glm::vec4>());
}

}  // namespace

void AtlasHolderSO::FromJson(const engine::JsonReader& r) {
  // Read before the material, because the fallback below is tinted with atlasColor.
  atlasColor = ReadColor(r, "atlasColor");
  if (r.Has("atlasMaterial")) {
    atlasMaterial = engine::Material::FromJson(r.Child("atlasMaterial"));
  } else {
    atlasMaterial = engine::Material::Create("Atlas " + name);
    atlasMaterial->SetColor(atlasColor);
  }
}
