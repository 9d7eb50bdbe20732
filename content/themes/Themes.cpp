/*
 * Builds the scenery around the arenas: rows of props beside the stages, a sea made of four meshes
 * and a frozen lake. Decorations are registered once per pair of arena and style, and the arena's
 * layout is loaded when such a template is built, not at registration. Every builder colours its
 * meshes through materials it creates itself.
 */
#include "content/themes/Themes.h"

#include <memory>
#include <string>

#include "content/arenas/ArenaGeometry.h"
#include "content/arenas/ArenaLayout.h"
#include "content/arenas/ArenaTemplates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content::themes {
namespace {

using arenas::geometry::Mesh;
using arenas::geometry::Node;

// One look per decoration folder: what stands beside the stages and in what colour.
struct Style {
  const char* name;
  const char* prop;
  engine::Color color;
  float spacing;  // metres between props along a side
};
// A style's position is its theme number in the template key, so Desert is 2; reordering the rows
// changes what existing keys build.
constexpr Style kStyles[] = {
    {"Meadow", "Tree", {0.33f, 0.62f, 0.28f, 1.f}, 6.f},   {"Beach", "Palm", {0.42f, 0.7f, 0.35f, 1.f}, 7.f},
    {"Desert", "Cactus", {0.45f, 0.6f, 0.3f, 1.f}, 9.f},   {"City", "Lamp", {0.9f, 0.85f, 0.6f, 1.f}, 5.f},
    {"Candy", "Lollipop", {0.95f, 0.45f, 0.7f, 1.f}, 5.f}, {"Volcano", "Rock", {0.35f, 0.2f, 0.18f, 1.f}, 6.f},
};

// Props in rows a little outside both sides of every stage area; none has a
// collider, so they never touch the race or its path graph.
engine::GameObject* BuildDecoration(const std::string& arena, int theme, engine::Transform* parent) {
  auto layout = arenas::LoadLayout(arena);
  // Without a layout there is nothing to line the props up with, so the caller gets null instead
  // of a root.
  if (!layout) return nullptr;
  // The index is not checked here; the registration loop passes 0 to 5.
  const Style& style = kStyles[theme];
  auto material = engine::Material::Create(std::string(style.name) + "Props");
  material->SetColor(style.color);
  auto* root = engine::GameObject::Create(style.name, parent);
  int n = 0;
  for (const auto& a : layout->areas) {
    for (float side : {-1.f, 1.f}) {
      // Starts one metre inside the near edge and may end on the far one: an area 20 deep at z 0
      // with spacing 6 gets props at -9, -3, 3 and 9 on both sides.
      for (float z = a.z - a.depth * 0.5f + 1.f; z <= a.z + a.depth * 0.5f; z += style.spacing) {
        // Stages are taken as centred on x 0, so a width of 10 puts props at x -7.5 and 7.5. The
        // counter runs on across sides and areas, which keeps prop names unique under the root.
        auto* prop = Node(std::string(style.prop) + std::to_string(n++), root->transform(),
                          {side * (a.width * 0.5f + 2.5f), a.height, z});
        Mesh(prop, style.prop)->SetSharedMaterial(material);
      }
    }
  }
  return root;
}

engine::GameObject* BuildSea(engine::Transform* parent) {
  auto* sea = engine::GameObject::Create("Sea0", parent);
  const std::pair<const char*, engine::Color> parts[] = {{"Water", {0.2f, 0.55f, 0.85f, 1.f}},
                                                         {"Foam", {0.95f, 0.97f, 1.f, 1.f}},
                                                         {"Deep", {0.1f, 0.3f, 0.6f, 1.f}},
                                                         {"Waves", {0.3f, 0.65f, 0.9f, 1.f}}};
  for (const auto& [name, color] : parts) {
    auto material = engine::Material::Create(std::string("Sea") + name);
    material->SetColor(color);
    Mesh(Node(name, sea->transform()), std::string("Sea") + name)->SetSharedMaterial(material);
  }
  return sea;
}

engine::GameObject* BuildFrozenLake(engine::Transform* parent) {
  auto* lake = engine::GameObject::Create("FrozenLakeTexture", parent);
  auto material = engine::Material::Create("FrozenLake");
  material->SetColor({0.82f, 0.92f, 0.98f, 1.f});
  Mesh(lake, "FrozenLake")->SetSharedMaterial(material);
  return lake;
}

}  // namespace

void RegisterThemeTemplates() {
  // The lambda copies arena and theme because it runs after these loop variables are gone.
  for (const auto& arena : arenas::ArenaNames())
    for (int theme = 0; theme < static_cast<int>(std::size(kStyles)); ++theme)
      engine::Template::Register("StageThemes/" + arena + "/" + std::to_string(theme),
                                 [arena, theme](engine::Transform* parent) { return BuildDecoration(arena, theme, parent); });
  engine::Template::Register("Sea/Sea0", BuildSea);
  engine::Template::Register("FrozenLakeTexture", BuildFrozenLake);
}

}  // namespace content::themes
