#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The developers' frame-rate counter, shown while the preference "FPS" is
// non-zero (the developer canvas toggles it).
class FPSCounter : public engine::Behaviour {
 public:
  static constexpr const char* kFpsKey = "FPS";
  static constexpr int kGuiDepth = 2;
  static constexpr float kInterval = 0.1f;  // scaled seconds between measurements

  // The last measured frames per second.
  float count = 0.f;

  static int FPS();
  static void SetFPS(int v);

  // The label as drawn: "FPS: " and the count rounded half to even.
  std::string Label() const;

  engine::Ref<engine::Image> box;
  engine::Ref<engine::Text> label;

 protected:
  // With "FPS" 0 the counter removes its object at once.
  void Awake() override;
  void Start() override;
  // The interface pass, once per frame.
  void LateUpdate() override;

 private:
  void Measure();
};
