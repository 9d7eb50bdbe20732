#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "platform/Journal.h"

namespace {
bool HasDisplay() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}
// A count of 1 or more; the message names the value given.
const CLI::Validator kAtLeastOne(
    [](std::string& text) -> std::string {
      int n = 0;
      if (CLI::detail::lexical_cast(text, n) && n >= 1) return {};
      return "must be a whole number of 1 or more, not " + text;
    },
    "N>=1");
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Fennoclide: a casual 3D race game"};
  bool headless = false;
  int frames = 0;
  int levels = 3;
  uint32_t seed = 1;
  std::string dataDir;
  std::string settingsFile;
  std::string journalFile;
  cli.add_flag("--headless", headless, "Run without a window (the default when there is no display)");
  cli.add_option("--levels", levels, "Levels the autoplay plays (default 3)")->check(kAtLeastOne);
  cli.add_option("--frames", frames, "Only boot and run this many frames, without playing")->check(kAtLeastOne);
  cli.add_option("--seed", seed, "Seed of the random generator");
  cli.add_option("--data-dir", dataDir,
                 "Folder for saved progress and preferences (the autoplay uses a fresh one unless given)");
  cli.add_option("--settings", settingsFile, "JSON settings file")->check(CLI::ExistingFile);
  cli.add_option("--journal", journalFile, "Write every call to the outside services to FILE (JSON lines)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // One line that says what was wrong.
    std::fprintf(stderr, "fennoclide: %s\n", e.what());
    return e.get_exit_code();
  }
  if (!HasDisplay()) headless = true;

  // The autoplay plays from a fresh device unless it is given a data folder,
  // so the same seed always plays the same levels.
  std::filesystem::path freshDir;
  if (frames <= 0 && dataDir.empty()) {
    std::error_code ec;
    freshDir = std::filesystem::temp_directory_path(ec) / ("fennoclide-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(freshDir, ec);
    dataDir = freshDir.string();
  }
  struct RemoveFresh {
    std::filesystem::path dir;
    ~RemoveFresh() {
      std::error_code ec;
      if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
  } removeFresh{freshDir};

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
  // Nothing here reads the journal back: it only goes to the file, if any,
  // so a long run does not grow by every call.
  platform::Journal::SetKeepInMemory(false);
  if (!journalFile.empty() && !platform::Journal::SetFile(journalFile)) {
    std::fprintf(stderr, "fennoclide: cannot write the journal to %s\n", journalFile.c_str());
    engine::Application::Shutdown();
    return 2;
  }

  content::RegisterAll();
  engine::SceneManager::sceneLoaded.Add([](engine::Scene scene, engine::LoadSceneMode) {
    engine::Log::Info("Scene loaded: " + scene.name() + " (build index " + std::to_string(scene.buildIndex()) +
                      ") at frame " + std::to_string(engine::Time::frameCount()));
  });
  if (frames <= 0) {
    // The autoplay driver plays the levels headless, one line per level.
    app::Autoplay autoplay(app::Autoplay::Options{.levels = levels});
    autoplay.Run([](const app::LevelReport& r) {
      std::printf("%s\n", r.Line().c_str());
      std::fflush(stdout);
    });
    engine::Application::SendQuit();
    engine::PlayerPrefs::Save();
    std::printf("fennoclide: %d frames (%.2f s of game time)\n", static_cast<int>(autoplay.frames()),
                static_cast<double>(engine::Time::time()));
    engine::Application::Shutdown();
    return autoplay.AllEnded() ? 0 : 1;
  }

  engine::SceneManager::LoadScene(0);

  // Frames run as fast as they can: nothing waits on the wall clock.
  const float dt = 1.f / 60.f;
  int ran = 0;
  for (; ran < frames && !engine::Application::quitRequested(); ++ran) engine::Application::Step(dt);
  engine::Application::SendQuit();
  engine::PlayerPrefs::Save();
  const engine::Scene scene = engine::SceneManager::GetActiveScene();
  std::printf("fennoclide: ran %d frames (%.2f s of game time) in scene %s (build index %d)\n", ran,
              engine::Time::time(), scene.name().c_str(), scene.buildIndex());
  engine::Application::Shutdown();
  return 0;
}
