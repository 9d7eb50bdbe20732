#pragma once
#include "engine/core/DataAsset.h"

namespace engine {

// A render tier: how a front end scales and samples the frame. Content keeps
// them as data assets; code can make them directly.
struct RenderPipelineAsset : DataAsset {
  float renderScale = 1.f;  // fraction of the screen resolution drawn
  int msaaSampleCount = 1;
  bool supportsHDR = false;
  float shadowDistance = 50.f;

  // {"renderScale", "msaaSampleCount", "supportsHDR", "shadowDistance"}.
  void FromJson(const JsonReader& r) override;
};

}  // namespace engine
