/*
 * Runs the engine headless for a test and steps it by a fixed delta in a data folder of its own.
 * The constructor creates the folder once and Start may run again on it, so saved data survives
 * Restart until the destructor deletes it.
 */
#include "engine/testing/World.h"

#include <filesystem>
#include <random>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine::testing {

World::World(WorldOptions options) : options_(std::move(options)) {
  static int counter = 0;
  // The process id separates parallel test processes, and the counter separates worlds within one
  // process.
  auto dir = std::filesystem::temp_directory_path() /
             ("fennoclide-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  dataDir_ = dir.string();
  Start();
}

World::~World() {
  Application::Shutdown();
  // The device clock outlives a game restart, not the test.
  WallClock::UseSystem();
  std::error_code ec;
  // The error_code overload reports failure without throwing, which matters in a destructor.
  std::filesystem::remove_all(dataDir_, ec);
}

void World::Start() {
  Log::SetConsole(!options_.quietLog);
  AppConfig c;
  c.dataDir = dataDir_;
  c.contentDir = options_.contentDir;
  c.seed = options_.seed;
  c.headless = true;
  Application::Init(c);
}

void World::Restart() {
  Application::Shutdown();
  Start();
}

void World::Step(int frames) {
  for (int i = 0; i < frames; ++i) Application::Step(options_.dt);
}

void World::StepSeconds(float seconds) {
  // Rounds to the nearest whole frame, with at least one: 0.11 s at 1/60 s is 6.6 frames, so 7.
  int frames = static_cast<int>(seconds / options_.dt + 0.5f);
  Step(frames < 1 ? 1 : frames);
}

bool World::StepUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Application::Step(options_.dt);
  }
  // Checks once more, so a condition met by the very last step counts.
  return pred();
}

}  // namespace engine::testing
