/*
 * Keeps the chosen quality level, the pipeline assets by level index and the vSync count in one
 * function-local static. Getters read it directly, while setters go through Changing(), which
 * first arranges a reset at shutdown. Level names are parsed from the settings on each call, and
 * their number bounds the indices that the setters accept.
 */
#include "engine/render/QualitySettings.h"

#include <map>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {
struct State {
  // Empty until a level is set; until then GetQualityLevel() asks the settings each time.
  std::optional<int> level;
  std::map<int, std::shared_ptr<RenderPipelineAsset>> pipelines;
  int vSync = 0;
  bool hooked = false;
};
State& S() {
  static State s;
  return s;
}
State& Changing() {
  auto& s = S();
  // Reset() clears this flag with the rest, so the next change registers the callback again.
  if (!s.hooked) {
    s.hooked = true;
    Application::OnShutdown("engine.render.quality", [] { QualitySettings::Reset(); });
  }
  return s;
}
bool InRange(int index) { return index >= 0 && index < static_cast<int>(QualitySettings::names().size()); }
}  // namespace

std::vector<std::string> QualitySettings::names() {
  const std::string list = Settings::GetString("quality.levels", "Low,Medium,High");
  std::vector<std::string> out;
  size_t start = 0;
  // The <= lets a start equal to the size through: "Low," ends with one empty item, which is
  // dropped. "A,,B" gives just A and B, so B has index 1.
  while (start <= list.size()) {
    const size_t comma = list.find(',', start);
    const std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!item.empty()) out.push_back(item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (out.empty()) out.push_back("Default");
  return out;
}

int QualitySettings::GetQualityLevel() {
  if (S().level) return *S().level;
  const int n = static_cast<int>(names().size());
  // names() returns at least one entry, so n - 1 is never negative; three names give a default and
  // upper bound of 2.
  return Settings::GetInt("quality.level", n - 1, 0, n - 1);
}

void QualitySettings::SetQualityLevel(int index, bool) {
  if (!InRange(index)) {
    Log::Error("QualitySettings: no quality level " + std::to_string(index));
    return;
  }
  Changing().level = index;
}

std::shared_ptr<RenderPipelineAsset> QualitySettings::renderPipeline() {
  return GetRenderPipelineAssetAt(GetQualityLevel());
}
void QualitySettings::SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) {
  SetRenderPipelineAssetAt(GetQualityLevel(), std::move(asset));
}

std::shared_ptr<RenderPipelineAsset> QualitySettings::GetRenderPipelineAssetAt(int index) {
  auto it = S().pipelines.find(index);
  return it == S().pipelines.end() ? nullptr : it->second;
}

void QualitySettings::SetRenderPipelineAssetAt(int index, std::shared_ptr<RenderPipelineAsset> asset) {
  if (!InRange(index)) {
    Log::Error("QualitySettings: no quality level " + std::to_string(index));
    return;
  }
  Changing().pipelines[index] = std::move(asset);
}

int QualitySettings::vSyncCount() { return S().vSync; }
void QualitySettings::SetVSyncCount(int n) { Changing().vSync = n < 0 ? 0 : n; }

void QualitySettings::Reset() { S() = State{}; }

}  // namespace engine
