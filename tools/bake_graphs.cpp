// Bakes what every arena needs ahead of time, from its layout
// (resources/ArenaVariants/Main/<name>.json): the block spots of its areas,
// its placement record, and its path graph, scanned with the engine's
// path-finding exactly as a level scene would and saved in our graph format.
//
//   bake_graphs [--content DIR] [arena names...]
//
// Writes resources/CollectiblePositionDatas/Arena<name>-Stage<i>.json (and
// its stored pattern under Patern/),
// resources/ArenaData/<name>.json and resources/GraphCaches/<name>.bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/arenas/ArenaBake.h"
#include "content/arenas/ArenaLayout.h"
#include "content/arenas/ArenaTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

bool Write(const std::string& resources, const std::string& path, const std::string& bytes) {
  const std::string file = engine::Files::Join(resources, path);
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  if (!engine::Files::WriteAtomic(file, bytes)) {
    std::fprintf(stderr, "bake_graphs: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Bakes the arenas' block spots, placement records and path graphs"};
  std::string contentDir = content::ContentDir();
  std::vector<std::string> only;
  cli.add_option("--content", contentDir, "Content folder holding resources/");
  cli.add_option("arenas", only, "Arena names (default: every layout)");
  CLI11_PARSE(cli, argc, argv);

  const auto dataDir = std::filesystem::temp_directory_path() / "fennoclide-bake";
  engine::AppConfig config;
  config.dataDir = dataDir.string();
  config.contentDir = contentDir;
  engine::Application::Init(config);
  content::RegisterAll();
  const std::string resources = engine::Files::Join(contentDir, "resources");

  auto names = only.empty() ? content::arenas::ArenaNames() : only;
  int failed = 0;
  // Spots and records first: the arenas load them when they are built.
  for (const auto& name : names) {
    auto layout = content::arenas::LoadLayout(name);
    if (!layout) {
      std::fprintf(stderr, "bake_graphs: no layout for arena %s\n", name.c_str());
      ++failed;
      continue;
    }
    for (int i = 0; i < static_cast<int>(layout->areas.size()); ++i)
      failed += !Write(resources, "CollectiblePositionDatas/" + content::arenas::ArenaLayout::AreaName(name, i) + ".json",
                       content::arenas::bake::Text(content::arenas::bake::SpotData(*layout, i)));
    for (int i = 0; i < static_cast<int>(layout->areas.size()); ++i)
      failed += !Write(resources,
                       "CollectiblePositionDatas/Patern/" + content::arenas::ArenaLayout::AreaName(name, i) + ".json",
                       content::arenas::bake::Text(content::arenas::bake::PatternData(
                           *layout, i, content::arenas::bake::PatternInWorldSpace(name))));
    failed += !Write(resources, "ArenaData/" + name + ".json",
                     content::arenas::bake::Text(content::arenas::bake::PlacementRecord(*layout)));
  }
  engine::Resources::ClearCache();
  for (const auto& name : names) {
    if (!content::arenas::LoadLayout(name)) continue;
    const auto bytes = content::arenas::bake::Graph(name);
    if (bytes.empty()) {
      ++failed;
      continue;
    }
    failed += !Write(resources, "GraphCaches/" + name + ".bytes", std::string(bytes.begin(), bytes.end()));
    std::printf("arena %s: graph %zu bytes\n", name.c_str(), bytes.size());
  }
  engine::Application::Shutdown();
  std::filesystem::remove_all(dataDir);
  return failed == 0 ? 0 : 1;
}
