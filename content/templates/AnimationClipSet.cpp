/*
 * Loads clip sets and animator controllers through the engine's resources and logs an error when
 * one is missing.
 */
#include "content/templates/AnimationClipSet.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace content::templates {

void AnimationClipSet::FromJson(const engine::JsonReader& r) {
  // Reading again replaces the old clips instead of adding to them.
  clips.clear();
  for (const auto& c : r.Array("clips")) clips.push_back(engine::AnimationClip::FromJson(c));
  if (clips.empty()) r.Child("clips").Fail("needs at least one clip");
}

void AnimationClipSet::LoadInto(engine::Animation& animation, const std::string& path) {
  // Set before loading, so it holds even when the file is missing.
  animation.playAutomatically = false;
  auto set = engine::Resources::Load<AnimationClipSet>(path);
  if (!set) {
    engine::Log::Error("Missing content file resources/" + path + ".json (clips)");
    return;
  }
  // File order is kept, because the first clip is the default.
  for (const auto& c : set->clips) animation.AddClip(c);
}

// Still returns null after logging, so callers must check.
std::shared_ptr<engine::AnimatorController> LoadAnimatorController(const std::string& path) {
  auto controller = engine::Resources::Load<engine::AnimatorController>(path);
  if (!controller) engine::Log::Error("Missing content file resources/" + path + ".json (animator controller)");
  return controller;
}

}  // namespace content::templates
