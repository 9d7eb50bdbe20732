#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

// The cheer that pops up when the player knocks an AI runner off the course:
// a short text in the player's language, an emoji and a sound. The cheers
// come from resources/Texts/KnockOutTexts.json (nine per language).
class KillText : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Texts/KnockOutTexts";

  engine::Ref<engine::GameObject> smileyAnim;  // the emoji object, with an image
  std::vector<std::shared_ptr<engine::Sprite>> emojis;

  engine::Ref<engine::Text> killText;
  engine::Ref<engine::Animation> anim;

  void PlayAnimation();
  void AnimationEnded();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
