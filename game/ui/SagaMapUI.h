#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class Material;
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace engine

class SagaStage;

// The start screen's level map: the current level among a few earlier and
// later ones, a theme badge where the theme changes. A tap on the current
// level starts the race. Rebuilt whenever it is shown.
class SagaMapUI : public engine::Behaviour {
 public:
  static constexpr const char* kBadgeFolder = "ThemeImages/";

  engine::Event<> OnTapStageEvent;

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::RectTransform> _stageContainer;
  engine::Template stageTemplate;
  int _levelCountDemonstration = 3;
  int _emptyCellCount = 2;
  std::shared_ptr<engine::Sprite> _completedLevelSubstrate, _currentLevelSubstrate, _lockedLevelSubstrate;
  std::shared_ptr<engine::Sprite> _topPathSprite, _nextTopLevelPathSprite, _currentTopLevelPathSprite,
      _previousTopLevelPathSprite, _prepreviousTopLevelPathSprite, _bottomPathSprite;
  std::shared_ptr<engine::Material> _previousLevelFontMaterial, _currentLevelFontMaterial, _nextLevelFontMaterial;
  float _nextLevelYPosition = -8.2f;
  float _currentLevelYPosition = 2.3f;
  float _previousLevelYPosition = -16.2f;

  engine::Ref<SagaStage> _currentLevelSagaStage;

  // The current display number: saved level + "NextStageLVL" + 1.
  static int CurrentDisplayLevel();
  static int ThemeOf(int displayNumber);
  static int CalculateMinimalLevel(int cur, int d);
  static int CalculateMaximumLevel(int cur, int d);
  std::shared_ptr<engine::Sprite> GetLevelStageSubstrate(int i, int cur) const;
  std::shared_ptr<engine::Sprite> GetTopPathPartSprite(int i, int cur) const;
  std::shared_ptr<engine::Material> GetFontMaterial(int i, int cur) const;
  float GetLevelPosition(int i, int cur) const;
  // No badge where the theme goes on; else "ThemeImages/<theme>".
  static std::shared_ptr<engine::Sprite> GetBadgeSprite(int theme, int previousTheme);

  void ScrollToElement(SagaStage* stage);
  void AddEmptyCells(int count);
  void ClearStageMap();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Build();
  void OnStageTapped();
  engine::Routine ScrollWithDelay(float seconds);
};
