/*
 * Declares a map cell whose owner fills it once after creation, with Setup or SetupEmpty, and
 * listens to OnTapStage.
 */
#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Material;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// One level on the saga map: its background, path piece, number, theme
// badge and, on the current level only, the select button.
class SagaStage : public engine::Behaviour {
 public:
  // SagaMapUI subscribes on the current level's stage only and unsubscribes at the first tap.
  engine::Event<> OnTapStage;

  engine::Ref<engine::Image> _stageImage;
  engine::Ref<engine::Button> _selectStageButton;
  engine::Ref<engine::GameObject> _badgeContainer;
  engine::Ref<engine::Image> _badgeImage;
  engine::Ref<engine::GameObject> _glowEffect;
  engine::Ref<engine::Image> _currentLevelMarkImage;
  engine::Ref<engine::Text> _levelNumber;
  engine::Ref<engine::Image> _topPathPartImage;
  // Applied to the rect of _stageImage on every stage that is not the current one.
  glm::vec2 _notCurrentLevelBadgeSize{120.f, 120.f};

  // Parts that are not assigned are skipped. A null badge hides the badge container.
  void Setup(std::shared_ptr<engine::Sprite> background, std::shared_ptr<engine::Sprite> path,
             std::shared_ptr<engine::Sprite> badge, const std::string& number,
             std::shared_ptr<engine::Material> fontMaterial, float yPosition, bool isCurrent);
  // For spacer cells: hides the level's parts, halves the cell and gives the path piece a fixed
  // height.
  void SetupEmpty();
  void SetBadge(std::shared_ptr<engine::Sprite> badge, bool isCurrent);
  void TapStageButton();

  bool isCurrent() const { return isCurrent_; }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  // The rect of _stageImage, looked up in Awake; it stays null when no image is assigned.
  engine::Ref<engine::RectTransform> _levelSubstrateRectTransform;
  bool isCurrent_ = false;
};
