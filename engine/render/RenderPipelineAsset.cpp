/*
 * Loads a tier from JSON, passing each field's current value as its fallback so that a missing key
 * leaves it unchanged.
 */
#include "engine/render/RenderPipelineAsset.h"

namespace engine {

void RenderPipelineAsset::FromJson(const JsonReader& r) {
  renderScale = r.GetOr("renderScale", renderScale);
  if (renderScale <= 0.f) r.Child("renderScale").Fail("must be above 0");
  msaaSampleCount = r.GetOr("msaaSampleCount", msaaSampleCount);
  supportsHDR = r.GetOr("supportsHDR", supportsHDR);
  shadowDistance = r.GetOr("shadowDistance", shadowDistance);
}

}  // namespace engine
