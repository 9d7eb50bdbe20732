#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/DataAsset.h"

namespace engine {
class Animation;
struct AnimatorController;
}  // namespace engine

namespace content::templates {

// The clips of a simple (legacy) animation as content data:
// {"clips": [clip, ...]}; the first clip is the one Play() plays.
struct AnimationClipSet : engine::DataAsset {
  std::vector<engine::AnimationClip> clips;

  void FromJson(const engine::JsonReader& r) override;

  // Gives `animation` every clip of the set at `path`, not played on its
  // own. A missing file is logged with its name and leaves no clip.
  static void LoadInto(engine::Animation& animation, const std::string& path);
};

// The animator controller at `path`; a missing file is logged with its name.
std::shared_ptr<engine::AnimatorController> LoadAnimatorController(const std::string& path);

}  // namespace content::templates
