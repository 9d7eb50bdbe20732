/*
 * Fills one cell of the saga map, either as a level through Setup or as a blank spacer through
 * SetupEmpty. Awake has to run before both, because it looks up the rect transforms they change. A
 * press on the button is passed on as OnTapStage.
 */
#include "game/ui/SagaStage.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kEmptyPathHeight = 238.27f;
}

void SagaStage::Awake() {
  if (_badgeImage) _badgeImage->sprite = nullptr;
  if (_selectStageButton) _selectStageButton->onClick.Add(this, &SagaStage::TapStageButton);
  _rectTransform = engine::RectTransform::Of(gameObject());
  // Without this lookup Setup and SetBadge silently leave the level background's height and size
  // alone.
  if (_stageImage) _levelSubstrateRectTransform = engine::RectTransform::Of(_stageImage->gameObject());
}

void SagaStage::SetBadge(std::shared_ptr<engine::Sprite> badge, bool isCurrent) {
  // A null badge only hides the container; the image keeps its old sprite.
  if (_badgeContainer) _badgeContainer->SetActive(badge != nullptr);
  if (badge && _badgeImage) _badgeImage->sprite = std::move(badge);
  // The size goes to the level background, not to the badge, and the current level keeps the
  // template's size.
  if (!isCurrent && _levelSubstrateRectTransform) _levelSubstrateRectTransform->sizeDelta = _notCurrentLevelBadgeSize;
}

void SagaStage::Setup(std::shared_ptr<engine::Sprite> background, std::shared_ptr<engine::Sprite> path,
                      std::shared_ptr<engine::Sprite> badge, const std::string& number,
                      std::shared_ptr<engine::Material> fontMaterial, float yPosition, bool isCurrent) {
  isCurrent_ = isCurrent;
  SetBadge(std::move(badge), isCurrent);
  if (_stageImage) _stageImage->sprite = std::move(background);
  if (_levelSubstrateRectTransform) {
    const glm::vec2 p = _levelSubstrateRectTransform->anchoredPosition();
    // Only the height depends on the level's state; x stays as laid out.
    _levelSubstrateRectTransform->SetAnchoredPosition({p.x, yPosition});
  }
  if (_levelNumber) {
    _levelNumber->SetText(number);
    _levelNumber->fontSharedMaterial = std::move(fontMaterial);
  }
  // The button works on the current level only, so other stages raise no tap through it.
  if (_selectStageButton) _selectStageButton->SetEnabled(isCurrent);
  if (_glowEffect) _glowEffect->SetActive(isCurrent);
  if (_currentLevelMarkImage) _currentLevelMarkImage->gameObject()->SetActive(isCurrent);
  if (_topPathPartImage) _topPathPartImage->sprite = std::move(path);
}

void SagaStage::SetupEmpty() {
  isCurrent_ = false;
  if (_selectStageButton) _selectStageButton->SetEnabled(false);
  // Parts are hidden one by one and the cell itself stays active, so its path piece can still
  // show.
  if (_stageImage) _stageImage->gameObject()->SetActive(false);
  if (_currentLevelMarkImage) _currentLevelMarkImage->gameObject()->SetActive(false);
  if (_levelNumber) _levelNumber->gameObject()->SetActive(false);
  if (_badgeContainer) _badgeContainer->SetActive(false);
  // This halves whatever size is there, so a second call on the same cell would shrink it again.
  if (_rectTransform) _rectTransform->sizeDelta *= 0.5f;
  if (_topPathPartImage) {
    auto* rect = engine::RectTransform::Of(_topPathPartImage->gameObject());
    // With both anchors in one corner sizeDelta is the real size, so the height below no longer
    // depends on the parent.
    rect->anchorMin = {0.f, 0.f};
    rect->anchorMax = {0.f, 0.f};
    rect->sizeDelta = {rect->sizeDelta.x, kEmptyPathHeight};
  }
}

void SagaStage::TapStageButton() { OnTapStage(); }
