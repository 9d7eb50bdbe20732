#include "content/arenas/ArenaBake.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <nlohmann/json.hpp>

#include "content/arenas/ArenaLayout.h"
#include "content/arenas/ArenaTemplates.h"
#include "content/arenas/PassableBuilders.h"
#include "content/scenes/LevelScenes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/AstarPath.h"
#include "game/gameplay/world/ArenaSpawnerBase.h"

namespace content::arenas::bake {
namespace {

// Margins of the spot grid: from the sides, from the far edge, and the share
// of the floor's depth left free at the near edge for the start line.
constexpr float kSideMargin = 2.f;
constexpr float kFarMargin = 2.f;
constexpr float kNearShare = 0.25f;

// Runners on stage 0: across the start line, the player in the middle.
constexpr float kStartX[] = {0.f, -2.5f, 2.5f, -5.f, 5.f, 7.5f, -7.5f, 10.f};
constexpr float kStartAt = 0.1f;

// Degrees the stored-pattern blocks lean by.
constexpr float kPatternYaw = 30.f;

// Centimetres are plenty, and keep the files free of float noise.
double Cm(float f) { return std::round(static_cast<double>(f) * 100.0) / 100.0; }
nlohmann::json Vec(glm::vec3 v) { return nlohmann::json::array({Cm(v.x), Cm(v.y), Cm(v.z)}); }

// Builds and places an arena without loading a graph for it.
struct BakeSpawner : Kvh::Entity::Environment::Spawners::ArenaSpawnerBase {
  void CreateArena(const std::vector<std::string>&, int) override {}
};

constexpr int kBakeScene = 99;

}  // namespace

std::vector<glm::vec3> Spots(const ArenaLayout& layout, int area) {
  const auto& a = layout.areas.at(static_cast<size_t>(area));
  const float x0 = -a.width * 0.5f + kSideMargin, x1 = a.width * 0.5f - kSideMargin;
  const float z0 = -a.depth * 0.5f + a.depth * kNearShare;
  float z1 = a.depth * 0.5f - kFarMargin;
  // No block waits inside a lift's car: the grid stops short of it.
  for (const auto& p : layout.passables)
    if (p.kind == ArenaLayout::Kind::Lift && p.from == area)
      z1 = std::min(z1, a.depth * 0.5f - passables::LiftFootprint() - kFarMargin * 0.5f);
  std::vector<glm::vec3> out;
  for (int c = 0; c < a.spotColumns; ++c)
    for (int r = 0; r < a.spotRows; ++r) {
      const float u = a.spotColumns > 1 ? static_cast<float>(c) / static_cast<float>(a.spotColumns - 1) : 0.5f;
      const float v = a.spotRows > 1 ? static_cast<float>(r) / static_cast<float>(a.spotRows - 1) : 0.5f;
      out.push_back({x0 + u * (x1 - x0), 0.f, z0 + v * (z1 - z0)});
    }
  return out;
}

nlohmann::json SpotData(const ArenaLayout& layout, int area) {
  nlohmann::json positions = nlohmann::json::array();
  for (const auto& p : Spots(layout, area)) positions.push_back(Vec(p));
  return {{"positions", positions}};
}

nlohmann::json PatternData(const ArenaLayout& layout, int area, bool worldSpace) {
  const auto& a = layout.areas.at(static_cast<size_t>(area));
  const glm::vec3 origin = worldSpace ? layout.spawnPosition + glm::vec3(0.f, a.height, a.z) : glm::vec3(0.f);
  nlohmann::json positions = nlohmann::json::array(), rotation = nlohmann::json::array();
  // A herringbone: each half of the floor leans its blocks toward the middle.
  for (const auto& p : Spots(layout, area)) {
    positions.push_back(Vec(origin + p));
    rotation.push_back(Vec({0.f, p.x < 0.f ? kPatternYaw : -kPatternYaw, 0.f}));
  }
  return {{"positions", positions}, {"rotation", rotation}};
}

bool PatternInWorldSpace(const std::string& arena) {
  const auto names = NormalArenas();
  // The game reads the patterns of saved levels 1 and 7 as world positions.
  for (int level : {1, 7})
    if (names.at(static_cast<size_t>(level) % names.size()) == arena) return true;
  return false;
}

nlohmann::json PlacementRecord(const ArenaLayout& layout) {
  nlohmann::json characters = nlohmann::json::array();
  for (int i = 0; i < layout.runners && i < static_cast<int>(std::size(kStartX)); ++i)
    characters.push_back({{"position", Vec(layout.FloorPoint(0, kStartX[i], kStartAt))}});
  nlohmann::json gates = nlohmann::json::array();
  for (const auto& g : layout.gates)
    gates.push_back({{"position", Vec(layout.FloorPoint(g.stage, g.x, g.at))}, {"multipliersStages", g.stage}});
  nlohmann::json buttons = nlohmann::json::array();
  for (const auto& b : layout.buttons) buttons.push_back({{"position", Vec(layout.FloorPoint(b.stage, b.x, b.at))}});
  const int last = static_cast<int>(layout.areas.size()) - 1;
  return {{"characters", characters},
          {"multipliers", gates},
          {"pushableButtons", buttons},
          {"endStage", {{"position", Vec(layout.FarEdge(last, 0.f))}}}};
}

std::vector<uint8_t> Graph(const std::string& name) {
  engine::SceneManager::RegisterScene(kBakeScene, "Bake", [name](engine::Scene) {
    scenes::AddPathGraph();
    engine::GameObject::Create("Bake")->AddComponent<BakeSpawner>()->SpawnArena(nullptr, kArenaTemplateFolder + name);
  });
  auto op = engine::SceneManager::LoadSceneAsync(kBakeScene);
  for (int i = 0; i < 600 && op && !op->isDone(); ++i) engine::Application::Step(1.f / 60.f);
  // As the level scenes do: the graph is taken once the arena has stood a few frames.
  for (int i = 0; i < Kvh::Entity::Environment::Spawners::ArenaSpawnerBase::kGraphLoadDelayFrames; ++i)
    engine::Application::Step(1.f / 60.f);
  engine::AstarPath* astar = engine::AstarPath::active.get();
  if (!astar || !astar->Scan()) {
    engine::Log::Error("bake: scanning arena " + name + " failed");
    return {};
  }
  return astar->SerializeGraphs();
}

std::string Text(const nlohmann::json& j) {
  // One line per field, and per entry of a list.
  std::string out = "{\n";
  size_t i = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++i) {
    out += "  \"" + it.key() + "\": ";
    if (it->is_array() && !it->empty() && it->front().is_structured()) {
      out += "[\n";
      for (size_t k = 0; k < it->size(); ++k) out += "    " + (*it)[k].dump() + (k + 1 < it->size() ? ",\n" : "\n");
      out += "  ]";
    } else {
      out += it->dump();
    }
    out += i + 1 < j.size() ? ",\n" : "\n";
  }
  return out + "}\n";
}

}  // namespace content::arenas::bake
