#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CharactersInGameLadderBar.h"
#include "tests/game/ui/StartScreenFixture.h"

namespace {

using start_test::LevelSceneTest;

float MarkX(const CharactersInGameLadderBar& bar, int i) {
  return engine::RectTransform::Of(bar.spritesCircle[static_cast<size_t>(i)]->gameObject())->anchoredPosition().x;
}

// The in-race screen's bar with more runners than it has marks: the extra
// runners are left out, the others follow their depth and never move back.
TEST_F(LevelSceneTest, LadderBarWithMoreRunnersThanImagesMarksTheOnesItCanShow) {
  Load(3);
  auto* bar = engine::FindObjectOfType<CharactersInGameLadderBar>(true);
  ASSERT_NE(bar, nullptr);
  const int images = static_cast<int>(bar->spritesCircle.size());
  ASSERT_GT(images, 0);
  for (int i = 0; i < images + 2; ++i)
    bar->characters.emplace_back(engine::GameObject::Create("Runner" + std::to_string(i))->transform());
  // A track that starts at depth 100 and ends at 290 (length 200 with the margin).
  bar->startPosition = 100.f;
  bar->endPosition = 290.f;
  bar->barStartPosition = -300.f;
  bar->barEndPosition = 300.f;
  EXPECT_EQ(bar->ShownRunners(), images);

  struct Step {
    float z;
    float x;  // runner 0's mark afterwards
  };
  const Step steps[] = {{100.f, -300.f}, {200.f, 0.f}, {150.f, 0.f}, {300.f, 300.f}, {1000.f, 300.f}};
  for (const auto& s : steps) {
    for (int i = 0; i < images + 2; ++i) bar->UpdateRunner(i, s.z);
    SCOPED_TRACE("depth " + std::to_string(s.z));
    EXPECT_NEAR(MarkX(*bar, 0), s.x, 1e-3f);
    EXPECT_NEAR(MarkX(*bar, images - 1), s.x, 1e-3f);
  }
}

// A track whose finish sits where it starts has no length: no mark moves.
TEST_F(LevelSceneTest, LadderBarOnATrackWithoutLengthLeavesTheMarks) {
  Load(3);
  auto* bar = engine::FindObjectOfType<CharactersInGameLadderBar>(true);
  ASSERT_NE(bar, nullptr);
  bar->characters.emplace_back(engine::GameObject::Create("Runner")->transform());
  bar->startPosition = 0.f;
  bar->endPosition = -bar->endMargin;
  const float before = MarkX(*bar, 0);
  bar->UpdateRunner(0, 50.f);
  EXPECT_EQ(MarkX(*bar, 0), before);
}

}  // namespace
