/*
 * Covers overlap between UI rects at two levels: a direct geometric test on a pair of quads, and
 * triggers that turn overlap into enter and exit events as the world steps. The trigger test keeps
 * one log of who heard about whom, in order, so an extra, missing or repeated event fails the
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/VectorMath.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTrigger.h"

using engine::GameObject;
using engine::RectTransform;
using engine::RectTrigger;

namespace {
struct RectOverlapTest : UiFixture, ::testing::Test {};
}  // namespace

TEST_F(RectOverlapTest, RectsOverlapAsRotatedQuads) {
  struct Case {
    const char* name;
    glm::vec2 bPos;
    // Turned by 45 degrees, B's corner reaches 50 * sqrt(2), about 70.7 px, from its centre. At x
    // = 105 it comes to 34.3, inside A's edge at 50; at 125 it stops at 54.3. At (95, 95) the
    // centres are 134.4 apart on the diagonal, more than A's 70.7 plus B's 50.
    float bDegrees;
    bool overlap;
  };
  // A is a 100 px square at the centre; B another one.
  const Case cases[] = {
      {"apart", {105, 0}, 0.f, false},
      {"touching edges", {100, 0}, 0.f, false},
      {"overlapping", {90, 30}, 0.f, true},
      {"turned 45 degrees its corner reaches A", {105, 0}, 45.f, true},
      {"turned but beyond the corner", {125, 0}, 45.f, false},
      {"diagonal gap that bounding boxes would miss", {95, 95}, 45.f, false},
  };
  auto* a = RectTransform::Of(Element("A", {0, 0}, {100, 100}));
  auto* b = RectTransform::Of(Element("B", {0, 0}, {100, 100}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b->SetAnchoredPosition(c.bPos);
    b->transform()->SetLocalRotation(engine::Euler(0, 0, c.bDegrees));
    EXPECT_EQ(engine::RectTransformUtility::Overlaps(*a, *b), c.overlap);
    // The answer must not depend on which rect is asked first.
    EXPECT_EQ(engine::RectTransformUtility::Overlaps(*b, *a), c.overlap);
  }
}

TEST_F(RectOverlapTest, TriggersReportEnterAndExitOnBothSidesOnce) {
  // A wheel with two pins turns under a fixed arrow.
  GameObject* wheel = Element("Wheel", {0, 0}, {400, 400});
  auto* pinA = Element("PinA", {0, 180}, {20, 20}, wheel)->AddComponent<RectTrigger>();
  auto* pinB = Element("PinB", {0, -180}, {20, 20}, wheel)->AddComponent<RectTrigger>();
  auto* arrow = Element("Arrow", {0, 180}, {10, 30})->AddComponent<RectTrigger>();
  std::vector<std::string> log;
  for (RectTrigger* t : {pinA, pinB, arrow}) {
    // The name is copied into each handler because this local ends with the loop pass; the log
    // outlives the loop and is shared by reference.
    const std::string n = t->name();
    t->onTriggerEnter.Add([&log, n](RectTrigger& o) { log.push_back(n + "+" + o.name()); });
    t->onTriggerExit.Add([&log, n](RectTrigger& o) { log.push_back(n + "-" + o.name()); });
  }
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"PinA+Arrow", "Arrow+PinA"}));
  EXPECT_TRUE(arrow->IsOverlapping(pinA));

  // Half a turn over 90 frames: pin A leaves, pin B arrives.
  log.clear();
  // Each 2 degree step moves a pin about 6 px along its circle, less than its 20 px side, so no
  // pin can jump past the arrow between frames.
  for (int i = 1; i <= 90; ++i) {
    wheel->transform()->SetLocalRotation(engine::Euler(0, 0, 2.f * static_cast<float>(i)));
    world.Step();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"PinA-Arrow", "Arrow-PinA", "PinB+Arrow", "Arrow+PinB"}));

  // A trigger switched off leaves: the other side hears of it.
  log.clear();
  pinB->gameObject()->SetActive(false);
  world.Step();
  // The side that was switched off gets no exit event of its own.
  EXPECT_EQ(log, (std::vector<std::string>{"Arrow-PinB"}));
  EXPECT_TRUE(arrow->overlapping().empty());
}
