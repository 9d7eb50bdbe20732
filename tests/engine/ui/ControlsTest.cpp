/*
 * Drives buttons, toggles, sliders, input fields, canvas groups and scroll areas with simulated
 * pointer and text input, then checks the events they raise and the state they end in. Down, Move
 * and Up take a position built from kCentre plus an offset, while Tap takes the offset alone. The
 * tests step the world after each of the separate pointer calls, so that press, movement and
 * release are handled in different frames. Events are counted or collected through listeners that
 * capture locals of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using engine::GameObject;
using engine::InputEvent;

namespace {
// TEST_F needs a class derived from ::testing::Test; the world and the pointer helpers come from
// UiFixture.
struct ControlsTest : UiFixture, ::testing::Test {};
}  // namespace

TEST_F(ControlsTest, ButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
  GameObject* panel = Element("Panel", {0, 0}, {600, 600});
  // The button covers y from 50 to 150 around the centre, so a tap at -100 lands on the panel
  // behind it.
  auto* button = Element("Start", {0, 100}, {200, 100}, panel)->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  Tap({0, 100});
  EXPECT_EQ(clicks, 1);
  Tap({0, -100});  // on the panel, not the button
  EXPECT_EQ(clicks, 1);

  // Pressed, then released away from it: no click.
  Down(kCentre + glm::vec2(0, 100));
  world.Step();
  Move(kCentre + glm::vec2(0, -200));
  world.Step();
  Up(kCentre + glm::vec2(0, -200));
  world.Step();
  EXPECT_EQ(clicks, 1);

  // Click raises the event without a pointer, but it obeys the interactable state just as a tap
  // does.
  button->Click();
  EXPECT_EQ(clicks, 2);

  button->SetInteractable(false);
  Tap({0, 100});
  button->Click();
  EXPECT_EQ(clicks, 2);

  // A canvas group above can switch interaction off too.
  button->SetInteractable(true);
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  // The group sits on the parent. It disables the button without changing the button's own flag,
  // so switching the group back on is enough to restore it.
  group->interactable = false;
  Tap({0, 100});
  button->Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Disabled);
  group->interactable = true;
  Tap({0, 100});
  EXPECT_EQ(clicks, 3);
}

TEST_F(ControlsTest, ToggleAndSliderRaiseTheirEventOnlyOnChange) {
  auto* toggle = Element("Sound", {0, 500}, {100, 100})->AddComponent<engine::Toggle>();
  auto* check = Element("Check", {0, 0}, {50, 50}, toggle->gameObject())->GetComponent<engine::Image>();
  toggle->graphic = check;
  std::vector<bool> toggled;
  toggle->onValueChanged.Add([&](bool on) { toggled.push_back(on); });
  // The toggle starts switched on, so this tap turns it off and the recorded event carries false.
  Tap({0, 500});
  toggle->SetIsOnWithoutNotify(true);
  // The silent setter has already changed the state, so this call finds nothing to change and
  // raises no event.
  toggle->SetIsOn(true);  // already on
  EXPECT_EQ(toggled, (std::vector<bool>{false}));
  EXPECT_TRUE(toggle->isOn());
  // The check mark follows the state even when it was set without notifying.
  EXPECT_TRUE(check->enabled());

  auto* slider = Element("Speed", {0, -400}, {400, 40})->AddComponent<engine::Slider>();
  slider->SetMinValue(0.125f);
  slider->SetMaxValue(0.2f);
  std::vector<float> values;
  // Added after the range is set, so a value change caused by the new limits isn't recorded.
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });
  slider->SetValue(5.f);      // clamped to the maximum
  slider->SetValue(0.2f);     // same value: no event
  slider->SetValueWithoutNotify(0.15f);
  EXPECT_EQ(values, (std::vector<float>{0.2f}));
  EXPECT_FLOAT_EQ(slider->value(), 0.15f);

  // Pressing at three quarters of its width and dragging to the left end.
  values.clear();
  slider->SetMinValue(0.f);
  slider->SetMaxValue(10.f);
  slider->SetWholeNumbers(true);
  // Emptied again, because the new range and whole numbers can themselves change the old value of
  // 0.15 and raise an event.
  values.clear();
  // The slider is 400 wide, from -200 to 200, so offset 100 is (100 + 200) / 400 = 0.75 of its
  // width, or 7.5 out of 10.
  Down(kCentre + glm::vec2(100, -400));
  world.Step();
  EXPECT_FLOAT_EQ(slider->value(), 8.f);  // 7.5 rounds to a whole number
  // 100 units past the left end. The pressed slider keeps following the pointer outside its own
  // area and clamps to the minimum.
  Move(kCentre + glm::vec2(-300, -400));
  world.Step();
  Up(kCentre + glm::vec2(-300, -400));
  world.Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.f);
  EXPECT_EQ(values, (std::vector<float>{8.f, 0.f}));
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocused) {
  auto* field = Element("Name", {0, 0}, {400, 80})->AddComponent<engine::InputField>();
  auto* label = Element("Label", {0, 0}, {400, 80}, field->gameObject())->AddComponent<engine::Text>();
  // The label covers the whole field, so it must not take the taps meant for the field.
  label->raycastTarget = false;
  field->textComponent = label;
  field->characterLimit = 5;
  std::vector<std::string> changed, ended;
  field->onValueChanged.Add([&](std::string s) { changed.push_back(s); });
  field->onEndEdit.Add([&](std::string s) { ended.push_back(s); });

  engine::Input::Enqueue(InputEvent::Typed("ignored"));  // not focused yet
  world.Step();
  Tap({0, 0});
  EXPECT_TRUE(field->isFocused());
  // The backspace character removes the x. The whole batch raises one change event, with "Bob",
  // not one for each character.
  engine::Input::Enqueue(InputEvent::Typed("Bobx\b"));
  world.Step();
  // Only two characters fit under the limit of 5, so "by" is taken and "123" dropped.
  engine::Input::Enqueue(InputEvent::Typed("by123"));
  world.Step();
  EXPECT_EQ(changed, (std::vector<std::string>{"Bob", "Bobby"}));  // cut at the limit
  EXPECT_EQ(label->text(), "Bobby");

  // A line break isn't added to the text; it ends the edit and reports the final value once.
  engine::Input::Enqueue(InputEvent::Typed("\n"));
  world.Step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Bobby"}));

  // A press elsewhere also ends the edit.
  field->SetText("");
  // Integer content drops the letter, so "4a2" becomes "42".
  field->contentType = engine::InputContentType::IntegerNumber;
  Tap({0, 0});
  engine::Input::Enqueue(InputEvent::Typed("4a2"));
  world.Step();
  // 700 above the centre is well outside the field, which is only 80 high.
  Tap({0, 700});
  EXPECT_EQ(ended.back(), "42");
  EXPECT_FALSE(field->isFocused());
}

TEST_F(ControlsTest, CanvasGroupFadesAndLetsPointersThrough) {
  auto* below = Element("Below", {0, 0}, {300, 300})->AddComponent<engine::Button>();
  GameObject* overlay = Element("Overlay", {0, 0}, {300, 300});
  auto* top = Element("Top", {0, 0}, {300, 300}, overlay)->AddComponent<engine::Button>();
  int belowClicks = 0, topClicks = 0;
  below->onClick.Add([&] { ++belowClicks; });
  top->onClick.Add([&] { ++topClicks; });

  Tap({0, 0});
  EXPECT_EQ(topClicks, 1);  // the later sibling is drawn on top and is hit
  EXPECT_EQ(belowClicks, 0);

  auto* group = overlay->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.5f;
  auto* image = top->GetComponent<engine::Image>();
  image->color.a = 0.5f;
  // The alpha of the group multiplies that of the image: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(image->effectiveAlpha(), 0.25f);

  // Elements under the group no longer stop the pointer, so the tap reaches the button behind
  // them.
  group->blocksRaycasts = false;
  Tap({0, 0});
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(belowClicks, 1);
}

TEST_F(ControlsTest, ScrollRectDragsItsContentWithinTheViewport) {
  GameObject* view = Element("Scroll", {0, 0}, {400, 400});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  // Content 1000 high in a view of 400 leaves 600 to scroll, so y runs from -300 at the top to 300
  // at the bottom.
  auto* content = engine::RectTransform::Of(Element("Content", {0, -300}, {400, 1000}, view));
  scroll->content = content;
  scroll->horizontal = false;
  // Without inertia the content can't glide on after the release, which keeps the final position
  // exact.
  scroll->inertia = false;
  scroll->movementType = engine::MovementType::Clamped;
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);  // at the top

  Down(kCentre);
  world.Step();
  Move(kCentre + glm::vec2(30, 20));  // past the drag threshold: the drag begins here
  world.Step();
  // Movement counts from where the drag began, at y = 20, so the content moves 300 and not 320:
  // -300 + 300 = 0, the middle of its range.
  Move(kCentre + glm::vec2(60, 320));
  world.Step();
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.f);  // vertical only
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);

  Move(kCentre + glm::vec2(60, 2000));  // clamped at the bottom end
  world.Step();
  Up(kCentre + glm::vec2(60, 2000));
  world.Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300.f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);

  // Setting the normalized position moves the content back to the top, the reverse of reading it.
  scroll->SetVerticalNormalizedPosition(1.f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, -300.f);
}
