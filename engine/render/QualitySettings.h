#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderPipelineAsset.h"

namespace engine {

// Quality levels, each with an optional render pipeline. The level names
// come from the setting "quality.levels" (default Low, Medium, High) and the
// starting level from "quality.level" (default the last).
class QualitySettings {
 public:
  static std::vector<std::string> names();
  static int GetQualityLevel();
  // Out-of-range levels are logged and ignored.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

  // The current level's pipeline.
  static std::shared_ptr<RenderPipelineAsset> renderPipeline();
  static void SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);
  static std::shared_ptr<RenderPipelineAsset> GetRenderPipelineAssetAt(int index);
  static void SetRenderPipelineAssetAt(int index, std::shared_ptr<RenderPipelineAsset> asset);

  static int vSyncCount();
  static void SetVSyncCount(int n);

  static void Reset();
};

}  // namespace engine
