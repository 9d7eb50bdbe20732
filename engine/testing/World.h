#pragma once
#include <functional>
#include <string>

#include "engine/core/Application.h"

namespace engine::testing {

struct WorldOptions {
  uint32_t seed = 1;
  float dt = 1.f / 60.f;
  std::string contentDir;  // empty: none
  bool quietLog = true;
};

// A fresh engine for one test: its own temporary data folder, a seeded
// random and a fixed frame delta. Shuts the engine down when it goes away.
class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until `pred` holds; false if it never did within `maxFrames`.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 100000);

  // Shuts down and starts again on the same data folder (a game restart).
  void Restart();

  const std::string& dataDir() const { return dataDir_; }
  float dt() const { return options_.dt; }

 private:
  void Start();
  WorldOptions options_;
  std::string dataDir_;
};

}  // namespace engine::testing
