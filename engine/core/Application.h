#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Object;

// Points of the frame where engine modules (physics, input, tweens, async
// completions…) run their own work.
enum class FramePhase {
  EarlyFrame,       // after scene loads, before starts (input is read here)
  FixedStep,        // once per fixed step, after FixedUpdate (physics)
  AfterUpdate,      // after Update, routines and invokes (tweens)
  AsyncCompletion,  // after LateUpdate: finished operations delivered
  EndOfFrame,       // after end-of-frame routines and destruction
};

struct AppConfig {
  std::string dataDir;      // persistent data folder; created if missing
  std::string contentDir;   // folder holding resources/
  std::string settingsFile; // optional JSON settings
  uint32_t seed = 1;
  bool headless = true;
};

// The frame loop. Step(dt) runs one frame in this order: time; scene loads;
// early systems; Start; fixed steps (FixedUpdate, physics, fixed routines);
// Update; routines; named invokes; delayed destroys; after-update systems;
// LateUpdate; async completions and posted calls; end-of-frame routines;
// deferred destruction; end-of-frame systems (preference store flush).
class Application {
 public:
  // Throws std::runtime_error when the data folder cannot be used.
  static void Init(const AppConfig& config);
  static void Shutdown();
  static bool IsInitialized();

  static void Step(float dt);

  static const std::string& persistentDataPath();
  static const AppConfig& config();
  static bool isHeadless();

  static void Quit();
  static bool quitRequested();

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Sends OnApplicationPause / OnApplicationQuit to every active behaviour.
  static void SendPause(bool paused);
  static void SendQuit();

  static void AddSystem(FramePhase phase, const std::string& name, std::function<void()> fn);
  static void RemoveSystem(const std::string& name);
  static bool HasSystem(const std::string& name);
  // Called by Shutdown, in reverse order of registration: modules reset their state here.
  static void OnShutdown(const std::string& name, std::function<void()> fn);

  // Runs `fn` on the main thread at the async-completion point, `frames`
  // frames from now (0: this frame if that point is still ahead). Skipped if
  // `owner` is given and has been freed by then.
  static void Post(std::function<void()> fn, int frames = 1, const Object* owner = nullptr);
};

}  // namespace engine
