/*
 * Builds a column of level stages around the current level each time the map is enabled and
 * destroys it when the map is disabled, so every showing reads the saved level anew. Build picks
 * sprites, font material and height for each stage by comparing its number with the current one,
 * then starts a delayed scroll to the current stage. That stage is also the only one whose tap is
 * passed on, through OnTapStageEvent.
 */
#include "game/ui/SagaMapUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/ui/SagaStage.h"

namespace {
constexpr float kScrollDelaySeconds = 0.2f;
}

int SagaMapUI::CurrentDisplayLevel() {
  return Kvh::Save::SaveSystem::Level() +
         Kvh::Save::SavedRange::Int("NextStageLVL", 0, Kvh::Save::SavedRange::kLevel) + 1;
}

int SagaMapUI::ThemeOf(int displayNumber) { return Kvh::Save::SaveSystem::CurrentThemeIndexUpToDesiredLevel(displayNumber); }

// Levels start at 1, so cur 2 with d 3 gives 1 and not -1.
int SagaMapUI::CalculateMinimalLevel(int cur, int d) { return cur - d >= 1 ? cur - d : 1; }
int SagaMapUI::CalculateMaximumLevel(int cur, int d) { return cur + d; }

std::shared_ptr<engine::Sprite> SagaMapUI::GetLevelStageSubstrate(int i, int cur) const {
  if (i < cur) return _completedLevelSubstrate;
  return i == cur ? _currentLevelSubstrate : _lockedLevelSubstrate;
}

std::shared_ptr<engine::Sprite> SagaMapUI::GetTopPathPartSprite(int i, int cur) const {
  // With cur 5, levels 5, 4, 3 and 6 have sprites of their own, 2 and below share the bottom one,
  // and 7 and above share the top one.
  if (i == cur) return _currentTopLevelPathSprite;
  if (i == cur - 1) return _previousTopLevelPathSprite;
  if (i == cur - 2) return _prepreviousTopLevelPathSprite;
  if (i < cur - 2) return _bottomPathSprite;
  if (i == cur + 1) return _nextTopLevelPathSprite;
  return _topPathSprite;
}

std::shared_ptr<engine::Material> SagaMapUI::GetFontMaterial(int i, int cur) const {
  if (i < cur) return _previousLevelFontMaterial;
  return i == cur ? _currentLevelFontMaterial : _nextLevelFontMaterial;
}

float SagaMapUI::GetLevelPosition(int i, int cur) const {
  if (i < cur) return _previousLevelYPosition;
  return i == cur ? _currentLevelYPosition : _nextLevelYPosition;
}

std::shared_ptr<engine::Sprite> SagaMapUI::GetBadgeSprite(int theme, int previousTheme) {
  // A null badge makes SagaStage::SetBadge hide the badge container.
  if (theme == previousTheme) return nullptr;
  return engine::Sprite::Create(kBadgeFolder + std::to_string(theme));
}

void SagaMapUI::OnEnable() { Build(); }
void SagaMapUI::OnDisable() { ClearStageMap(); }

void SagaMapUI::Build() {
  if (!_stageContainer) return;
  const int cur = CurrentDisplayLevel();
  const int max = CalculateMaximumLevel(cur, _levelCountDemonstration);
  const int min = CalculateMinimalLevel(cur, _levelCountDemonstration);
  // Starting with the top level's own theme means the top stage never gets a badge. The walk goes
  // downwards, so a badge lands on the highest level of the earlier theme: if the theme changes
  // between 4 and 5, stage 4 carries it.
  int previousTheme = ThemeOf(max);
  // Children are added from the highest number down: cur 5 with a range of 3 gives 8 to 2.
  for (int i = max; i >= min; --i) {
    const int theme = ThemeOf(i);
    auto* stage = engine::Instantiate<SagaStage>(stageTemplate, _stageContainer->transform());
    if (!stage) return;
    stage->Setup(GetLevelStageSubstrate(i, cur), GetTopPathPartSprite(i, cur), GetBadgeSprite(theme, previousTheme),
                 std::to_string(i), GetFontMaterial(i, cur), GetLevelPosition(i, cur), i == cur);
    if (i == cur) {
      stage->OnTapStage.Add(this, &SagaMapUI::OnStageTapped);
      _currentLevelSagaStage = stage;
    }
    previousTheme = theme;
  }
  // Near the start there are few or no levels below the current one, so blank cells follow level
  // 1.
  if (cur <= 3) AddEmptyCells(_emptyCellCount);
  StartRoutine(ScrollWithDelay(kScrollDelaySeconds));
}

void SagaMapUI::AddEmptyCells(int count) {
  if (!_stageContainer) return;
  for (int n = 0; n < count; ++n)
    if (auto* cell = engine::Instantiate<SagaStage>(stageTemplate, _stageContainer->transform())) cell->SetupEmpty();
}

void SagaMapUI::ClearStageMap() {
  // Dropped first, so a scroll still waiting finds no stage and does nothing.
  _currentLevelSagaStage = nullptr;
  if (!_stageContainer) return;
  engine::Transform* t = _stageContainer->transform();
  // Counting down keeps the remaining indices valid even if a child leaves the list at once.
  for (int i = t->childCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->gameObject());
}

engine::Routine SagaMapUI::ScrollWithDelay(float seconds) {
  co_await engine::Wait(seconds);
  ScrollToElement(_currentLevelSagaStage.get());
}

void SagaMapUI::ScrollToElement(SagaStage* stage) {
  if (!stage || !_scrollRect || !_scrollRect->content) return;
  engine::Transform* view = _scrollRect->transform();
  auto* content = _scrollRect->content.get();
  // Both points are taken in the scroll view's local space, so their difference is the stage's
  // offset within the content. Content at y 0 and a stage at y -300 give an anchored y of 300.
  const glm::vec3 contentPoint = view->InverseTransformPoint(content->transform()->position());
  const glm::vec3 stagePoint = view->InverseTransformPoint(stage->transform()->position());
  content->SetAnchoredPosition(glm::vec2(contentPoint) - glm::vec2(stagePoint));
}

void SagaMapUI::OnStageTapped() {
  // One tap per build: the stage stops answering.
  if (_currentLevelSagaStage) _currentLevelSagaStage->OnTapStage.Remove(this, &SagaMapUI::OnStageTapped);
  OnTapStageEvent();
}
