#pragma once
#include <memory>

#include "engine/render/RenderPipelineAsset.h"

namespace engine {

// The project-wide render pipeline; a quality level's own pipeline, when
// set, takes its place (currentRenderPipeline).
class GraphicsSettings {
 public:
  static std::shared_ptr<RenderPipelineAsset> renderPipelineAsset();
  static void SetRenderPipelineAsset(std::shared_ptr<RenderPipelineAsset> asset);
  static std::shared_ptr<RenderPipelineAsset> currentRenderPipeline();
};

}  // namespace engine
