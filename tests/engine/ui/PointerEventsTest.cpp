#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerHandlers.h"

using engine::EventTrigger;
using engine::GameObject;
using engine::PointerEventData;

namespace {
struct PointerEventsTest : UiFixture, ::testing::Test {
  std::vector<std::string> log;

  EventTrigger* Record(GameObject* g) {
    auto* t = g->AddComponent<EventTrigger>();
    const std::string n = g->name();
    t->onPointerEnter.Add([this, n](PointerEventData&) { log.push_back(n + ".enter"); });
    t->onPointerExit.Add([this, n](PointerEventData&) { log.push_back(n + ".exit"); });
    t->onPointerDown.Add([this, n](PointerEventData&) { log.push_back(n + ".down"); });
    t->onPointerUp.Add([this, n](PointerEventData&) { log.push_back(n + ".up"); });
    t->onPointerClick.Add([this, n](PointerEventData&) { log.push_back(n + ".click"); });
    t->onBeginDrag.Add([this, n](PointerEventData&) { log.push_back(n + ".beginDrag"); });
    t->onDrag.Add([this, n](PointerEventData& e) { log.push_back(n + ".drag" + std::to_string(int(e.delta.x))); });
    t->onEndDrag.Add([this, n](PointerEventData&) { log.push_back(n + ".endDrag"); });
    return t;
  }
};

// A component that only takes presses, to show how handlers are found.
struct PressOnly : engine::Component, engine::IPointerDownHandler {
  int presses = 0;
  void OnPointerDown(PointerEventData&) override { ++presses; }
};
}  // namespace

TEST_F(PointerEventsTest, TapAndDragDeliverTheEventsInOrder) {
  GameObject* card = Element("Card", {0, 0}, {300, 300});
  Record(card);

  Tap({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"Card.enter", "Card.down", "Card.up", "Card.click", "Card.exit"}));

  // Moves under the drag threshold are not a drag; past it the drag begins,
  // and leaving the card before the release means no click.
  log.clear();
  Down(kCentre);
  world.Step();
  Move(kCentre + glm::vec2(5, 0));
  world.Step();
  Move(kCentre + glm::vec2(50, 0));
  world.Step();
  Move(kCentre + glm::vec2(400, 0));
  world.Step();
  Up(kCentre + glm::vec2(400, 0));
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Card.enter", "Card.down", "Card.beginDrag", "Card.drag45", "Card.exit",
                                           "Card.drag350", "Card.up", "Card.endDrag"}));

  // The mouse works the same way when no finger is down.
  log.clear();
  engine::Input::Enqueue(engine::InputEvent::MouseDown(0, kCentre));
  world.Step();
  engine::Input::Enqueue(engine::InputEvent::MouseUp(0, kCentre));
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Card.enter", "Card.down", "Card.up", "Card.click"}));
  EXPECT_TRUE(engine::EventSystem::IsPointerOverGameObject(-1));
}

TEST_F(PointerEventsTest, EventsGoToTheNearestHandlerUpTheHierarchy) {
  GameObject* panel = Element("Panel", {0, 0}, {600, 600});
  GameObject* icon = Element("Icon", {100, 0}, {100, 100}, panel);
  GameObject* badge = Element("Badge", {100, 0}, {50, 50}, panel);  // drawn over the icon
  Record(panel);
  auto* press = icon->AddComponent<PressOnly>();

  // The badge has no handlers: its events rise to the panel (not to the
  // icon underneath). The icon takes presses itself, and its click (it has
  // no click handler) rises to the panel.
  Tap({100, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"Panel.enter", "Panel.down", "Panel.up", "Panel.click", "Panel.exit"}));
  EXPECT_EQ(press->presses, 0);

  log.clear();
  badge->SetActive(false);
  Tap({100, 0});
  EXPECT_EQ(press->presses, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"Panel.enter", "Panel.exit"}));

  // Two fingers are two pointers.
  log.clear();
  badge->SetActive(true);
  Down(kCentre + glm::vec2(100, 0), 0);
  Down(kCentre + glm::vec2(-200, 0), 1);
  world.Step();
  EXPECT_EQ(press->presses, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Panel.down"), 2);
}
