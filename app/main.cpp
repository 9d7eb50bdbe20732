#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>

#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/Autoplay.h"
#include "app/WindowRun.h"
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
// The value as the player typed it, visible even when empty.
std::string Shown(const std::string& text) { return text.empty() ? "\"\"" : text; }

// A count of 1 or more; the message names the value given.
const CLI::Validator kAtLeastOne(
    [](std::string& text) -> std::string {
      int n = 0;
      if (CLI::detail::lexical_cast(text, n) && n >= 1) return {};
      return "must be a whole number of 1 or more, not " + Shown(text);
    },
    "N>=1");

// Digits only: the converter would take "" as 0 and wrap "-1".
const CLI::Validator kSeedValue(
    [](std::string& text) -> std::string {
      bool digits = !text.empty() && text.size() <= 10;
      for (char c : text) digits = digits && c >= '0' && c <= '9';
      if (digits && std::stoull(text) <= std::numeric_limits<uint32_t>::max()) return {};
      return "must be a whole number from 0 to " + std::to_string(std::numeric_limits<uint32_t>::max()) + ", not " +
             Shown(text);
    },
    "0..4294967295");

// Set by the handler, read by the frame loop: a stop asked from outside
// (Ctrl-C, kill, a closed terminal) still runs the normal cleanup.
volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int sig) { gStopSignal = sig; }

void CatchStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  sigemptyset(&sa.sa_mask);
  // A second signal stops the process at once, as if nothing caught it.
  sa.sa_flags = SA_RESETHAND;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
}

// The first error line of the log since the last look; the log drops its
// oldest lines when full, so a look after each frame sees every one. The
// journal's own write failure is not the game's: Finish reports it apart.
class ErrorWatch {
 public:
  void Look() {
    const auto& lines = engine::Log::Lines();
    if (seen_ > lines.size()) seen_ = 0;
    for (std::size_t i = seen_; i < lines.size() && first_.empty(); ++i)
      if (lines[i].level == engine::LogLevel::Error && !lines[i].text.starts_with("Journal: ")) first_ = lines[i].text;
    seen_ = lines.size();
  }
  const std::string& first() const { return first_; }

 private:
  std::size_t seen_ = 0;
  std::string first_;
};

// What ends every run: the journal's loss is said whatever else happened.
int Finish(int code) {
  const std::string journalError = platform::Journal::FileError();
  engine::Application::Shutdown();
  if (!journalError.empty()) {
    std::fprintf(stderr, "fennoclide: the journal %s\n", journalError.c_str());
    if (code == 0) code = 3;
  }
  if (gStopSignal) {
    std::fprintf(stderr, "fennoclide: stopped by SIG%s\n", sigabbrev_np(gStopSignal));
    code = 128 + gStopSignal;
  }
  return code;
}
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
  cli.add_option("--seed", seed, "Seed of the random generator (0 to 4294967295)")->check(kSeedValue);
  cli.add_option("--data-dir", dataDir,
                 "Folder for saved progress and preferences (the autoplay uses a fresh one unless given)");
  cli.add_option("--settings", settingsFile, "JSON settings file")->check(CLI::ExistingFile);
  cli.add_option("--journal", journalFile, "Write every call to the outside services to FILE (JSON lines)");
  bool watchAutoplay = false;
  std::string screenshot;
  std::string size = "1280x720";
  auto* autoplayFlag = cli.add_flag("--autoplay", watchAutoplay, "In a window: watch the autoplay driver play the levels");
  cli.add_option("--screenshot", screenshot, "In a window: write a PNG of the last frame (after --frames N or the autoplay)");
  cli.add_option("--size", size, "Window size WxH (default 1280x720)")->check(app::WindowRun::SizeError, "WxH");
  cli.get_option("--frames")->excludes(autoplayFlag);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // One line that says what was wrong.
    std::fprintf(stderr, "fennoclide: %s\n", e.what());
    return 2;
  }
  if (!HasDisplay()) headless = true;
  if (headless && !screenshot.empty()) {
    std::fprintf(stderr, "fennoclide: --screenshot needs a window (there is no display, or --headless was given)\n");
    return 2;
  }
  // A person playing in the window keeps their progress, as on a device.
  const bool personPlays = !headless && !watchAutoplay && frames <= 0;

  // The autoplay plays from a fresh device unless it is given a data folder,
  // so the same seed always plays the same levels.
  std::filesystem::path freshDir;
  if (frames <= 0 && dataDir.empty() && !personPlays) {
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
  if (!journalFile.empty()) {
    // Only now are the data folder and the settings file known.
    if (const std::string why = platform::Journal::Refusal(journalFile); !why.empty()) {
      std::fprintf(stderr, "fennoclide: --journal: will not write %s: %s\n", journalFile.c_str(), why.c_str());
      engine::Application::Shutdown();
      return 2;
    }
    if (!platform::Journal::SetFile(journalFile)) {
      std::fprintf(stderr, "fennoclide: --journal: cannot write %s\n", journalFile.c_str());
      engine::Application::Shutdown();
      return 2;
    }
  }
  CatchStopSignals();
  engine::Application::AddSystem(engine::FramePhase::EarlyFrame, "app.stop-signal", [] {
    if (gStopSignal) engine::Application::Quit();
  });

  content::RegisterAll();
  engine::SceneManager::sceneLoaded.Add([](engine::Scene scene, engine::LoadSceneMode) {
    engine::Log::Info("Scene loaded: " + scene.name() + " (build index " + std::to_string(scene.buildIndex()) +
                      ") at frame " + std::to_string(engine::Time::frameCount()));
  });
  if (!headless) {
    const glm::ivec2 wh = app::WindowRun::ParseSize(size);
    app::WindowRun window(app::WindowRun::Options{
        .autoplay = watchAutoplay, .levels = levels, .frames = frames, .screenshot = screenshot, .width = wh.x, .height = wh.y});
    const auto code = window.Run([](const app::LevelReport& r) {
      if (gStopSignal) return;
      std::printf("%s\n", r.Line().c_str());
      std::fflush(stdout);
    });
    if (code) return Finish(*code);
    // Nothing of the player's is played on without them.
    if (personPlays) return Finish(1);
    std::fprintf(stderr, "fennoclide: running headless instead\n");
  }
  if (frames <= 0) {
    // The autoplay driver plays the levels headless, one line per level.
    app::Autoplay autoplay(app::Autoplay::Options{.levels = levels});
    autoplay.Run([](const app::LevelReport& r) {
      // A level cut short by a stop signal played to no end.
      if (gStopSignal) return;
      std::printf("%s\n", r.Line().c_str());
      std::fflush(stdout);
    });
    engine::Application::SendQuit();
    engine::PlayerPrefs::Save();
    std::printf("fennoclide: %d frames (%.2f s of game time)\n", static_cast<int>(autoplay.frames()),
                static_cast<double>(engine::Time::time()));
    return Finish(autoplay.AllEnded() ? 0 : 1);
  }

  // The boot failed when it logged an error (a scene that is not there or
  // did not build, a content or settings fault) or left no scene.
  ErrorWatch errors;
  engine::SceneManager::LoadScene(0);

  // Frames run as fast as they can: nothing waits on the wall clock.
  const float dt = 1.f / 60.f;
  int ran = 0;
  for (; ran < frames && !engine::Application::quitRequested(); ++ran) {
    engine::Application::Step(dt);
    errors.Look();
  }
  engine::Application::SendQuit();
  engine::PlayerPrefs::Save();
  errors.Look();
  const engine::Scene scene = engine::SceneManager::GetActiveScene();
  std::printf("fennoclide: ran %d frames (%.2f s of game time) in scene %s (build index %d)\n", ran,
              engine::Time::time(), scene.name().c_str(), scene.buildIndex());
  std::fflush(stdout);
  int code = 0;
  if (!errors.first().empty()) {
    std::fprintf(stderr, "fennoclide: the boot failed: %s\n", errors.first().c_str());
    code = 1;
  } else if (scene.buildIndex() < 0) {
    std::fprintf(stderr, "fennoclide: the boot failed: no scene was loaded\n");
    code = 1;
  }
  return Finish(code);
}
