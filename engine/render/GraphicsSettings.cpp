/*
 * Holds one shared pipeline asset for the whole process and lets the quality settings' pipeline
 * win over it when that one is not null.
 */
#include "engine/render/GraphicsSettings.h"

#include "engine/core/Application.h"
#include "engine/render/QualitySettings.h"

namespace engine {
namespace {
struct State {
  std::shared_ptr<RenderPipelineAsset> asset;
  bool hooked = false;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

std::shared_ptr<RenderPipelineAsset> GraphicsSettings::renderPipelineAsset() { return S().asset; }

void GraphicsSettings::SetRenderPipelineAsset(std::shared_ptr<RenderPipelineAsset> asset) {
  if (!S().hooked) {
    S().hooked = true;
    // Resetting the whole State releases the asset and also clears hooked, so a later set
    // registers the hook again.
    Application::OnShutdown("engine.render.graphics", [] { S() = State{}; });
  }
  S().asset = std::move(asset);
}

std::shared_ptr<RenderPipelineAsset> GraphicsSettings::currentRenderPipeline() {
  if (auto p = QualitySettings::renderPipeline()) return p;
  return S().asset;
}

}  // namespace engine
