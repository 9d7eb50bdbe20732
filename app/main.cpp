#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {
bool HasDisplay() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Fennoclide: a casual 3D race game"};
  bool headless = false;
  int frames = 600;
  uint32_t seed = 1;
  std::string dataDir;
  std::string settingsFile;
  cli.add_flag("--headless", headless, "Run without a window (the default when there is no display)");
  cli.add_option("--frames", frames, "Number of frames to run")->check(CLI::PositiveNumber);
  cli.add_option("--seed", seed, "Seed of the random generator");
  cli.add_option("--data-dir", dataDir, "Folder for saved progress and preferences");
  cli.add_option("--settings", settingsFile, "JSON settings file")->check(CLI::ExistingFile);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (!HasDisplay()) headless = true;

  engine::AppConfig config;
  config.dataDir = dataDir;
  config.settingsFile = settingsFile;
  config.seed = seed;
  config.headless = headless;
  config.contentDir = content::ContentDir();
  try {
    engine::Application::Init(config);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fennoclide: %s\n", e.what());
    return 2;
  }

  content::RegisterAll();
  engine::SceneManager::LoadScene(0);
  const float dt = 1.f / 60.f;
  int ran = 0;
  for (; ran < frames && !engine::Application::quitRequested(); ++ran) engine::Application::Step(dt);
  engine::Application::SendQuit();
  std::printf("fennoclide: ran %d frames (%.2f s of game time) in scene %d\n", ran, engine::Time::time(),
              engine::SceneManager::ActiveIndex());
  engine::Application::Shutdown();
  return 0;
}
