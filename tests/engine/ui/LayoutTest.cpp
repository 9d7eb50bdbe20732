/*
 * Builds small element trees under the fixture's canvas, steps the world so the layout groups run,
 * then reads the resulting rects back. Changes to a group or its children show up after the next
 * step, so a step comes before each round of checks. One helper turns rects into offsets from the
 * parent's top-left.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::GameObject;
using engine::RectTransform;

namespace {
struct LayoutTest : UiFixture, ::testing::Test {
  // Top-left corner of an element, relative to its parent's top-left.
  static glm::vec2 TopLeft(RectTransform* rt) {
    // Rects are relative to their own pivot with y upward, so the child's local position is added
    // first and y is then measured down from the parent's top edge.
    const engine::Rect pr = rt->parentRect(), r = rt->rect();
    const glm::vec3 lp = rt->transform()->localPosition();
    return {lp.x + r.xMin() - pr.xMin(), pr.yMax() - (lp.y + r.yMax())};
  }
};
}  // namespace

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndFitterSizesIt) {
  GameObject* list = Element("List", {0, 0}, {300, 10});
  auto* group = list->AddComponent<engine::VerticalLayoutGroup>();
  group->padding = {10, 10, 20, 5};
  group->spacing = 4;
  list->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
  auto* a = RectTransform::Of(Element("A", {0, 0}, {100, 50}, list));
  auto* skipped = RectTransform::Of(Element("Badge", {77, 77}, {10, 10}, list));
  skipped->gameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
  auto* b = RectTransform::Of(Element("B", {0, 0}, {120, 30}, list));
  b->gameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 40;  // not controlled: kept
  world.Step();

  EXPECT_EQ(TopLeft(a), glm::vec2(10, 20));
  // A starts under the top padding of 20 and is 50 tall; the spacing of 4 puts B at 74.
  EXPECT_EQ(TopLeft(b), glm::vec2(10, 74));
  EXPECT_EQ(skipped->anchoredPosition(), glm::vec2(77, 77));
  // Height: padding 25 + 50 + 4 + the preferred 40 of B.
  EXPECT_FLOAT_EQ(RectTransform::Of(list)->rect().height, 119.f);

  group->childControlHeight = true;
  world.Step();
  EXPECT_FLOAT_EQ(b->rect().height, 40.f);
}

TEST_F(LayoutTest, GridFillsRowsThenWrapsToTheWidth) {
  GameObject* grid = Element("Grid", {0, 0}, {330, 400});
  auto* g = grid->AddComponent<engine::GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 10};
  RectTransform* cells[4];
  for (int i = 0; i < 4; ++i) cells[i] = RectTransform::Of(Element("Cell", {0, 0}, {1, 1}, grid));
  world.Step();
  // Three columns take 3 * 100 + 2 * 10 = 320 of the 330 px; a fourth would need 430, so the last
  // cell wraps.
  EXPECT_EQ(g->GridShape(4), glm::ivec2(3, 2));
  EXPECT_EQ(TopLeft(cells[2]), glm::vec2(220, 0));
  EXPECT_EQ(TopLeft(cells[3]), glm::vec2(0, 60));
  // The cells were made 1x1, so this size comes from the group.
  EXPECT_EQ(cells[3]->rect().size(), glm::vec2(100, 50));
}
