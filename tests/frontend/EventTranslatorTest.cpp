/*
 * Feeds hand-made SDL events to a translator and compares the engine input events that come out.
 * The translator remembers which fingers and buttons are down, so many cases send a few events to
 * set up that state and check what the last one gives. Positions go in as window coordinates or
 * fractions from the top-left and come out as drawable pixels from the bottom-left. Keys, typed
 * text and cancelling on lost focus are covered as well.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frontend/EventTranslator.h"

namespace {

using engine::InputEvent;
using engine::frontend::EventTranslator;
using Type = InputEvent::Type;

// SDL_Event is a union, so the fields filled must be those that belong to the event type; for
// motion the button argument is unused. SDL_TOUCH_MOUSEID as `which` marks a mouse event that SDL
// made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, with y downward.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The id is a finger number for touches and a button number for mouse presses; the position is in
// drawable pixels with y upward.
struct Expected {
  Type type;
  int id;
  float x, y;
};

struct Case {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<Expected> last;  // what the last event turns into
};

// An 800 x 600 window drawn at twice its size, as on a high-density screen.
TEST(EventTranslator, MouseAndFingersBecomeTouchesFromTheBottomLeft) {
  // Mouse positions are taken at the middle of the window pixel and then scaled: x = 10 gives (10
  // + 0.5) * 2 = 21, and row 0 gives 1200 - 0.5 * 2 = 1199. Finger fractions are scaled without
  // the half pixel: 0.25 gives 0.25 * 1600 = 400 across and (1 - 0.25) * 1200 = 900 up.
  const std::vector<Case> cases = {
      {"left press is finger 0, rows counted up from the bottom",
       {Mouse(SDL_MOUSEBUTTONDOWN, 10, 0)},
       {{Type::TouchDown, 0, 21.f, 1199.f}}},
      {"a drag with the left button held moves finger 0",
       {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEMOTION, 400, 300)},
       {{Type::TouchMove, 0, 801.f, 599.f}}},
      {"release lifts finger 0",
       {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEBUTTONUP, 20, 599)},
       {{Type::TouchUp, 0, 41.f, 1.f}}},
      {"a mouse that only moves hovers",
       {Mouse(SDL_MOUSEMOTION, 0, 599)},
       {{Type::MouseMove, 0, 1.f, 1.f}}},
      {"the right button stays a mouse button",
       {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT)},
       {{Type::MouseDown, 1, 1.f, 1199.f}}},
      {"SDL's mouse copy of a touch is dropped",
       {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
       {}},
      {"a second press without a release is not a second finger",
       {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 6, 6)},
       {}},
      {"touch-screen fingers start at 1, in drawable pixels",
       {Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f)},
       {{Type::TouchDown, 1, 400.f, 900.f}}},
      {"a lifted finger's number is given to the next one",
       {Finger(SDL_FINGERDOWN, 7, 0.f, 0.f), Finger(SDL_FINGERDOWN, 8, 0.f, 0.f), Finger(SDL_FINGERUP, 7, 0.f, 0.f),
        Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f)},
       {{Type::TouchDown, 1, 800.f, 600.f}}},
      {"motion of an unknown finger is ignored",
       {Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f)},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new translator for each case, so that no finger or button stays down from the one before.
    EventTranslator t;
    t.SetSizes({800, 600}, {1600, 1200});
    std::vector<InputEvent> out;
    // Each pass overwrites the result, which leaves the output of the last event.
    for (const SDL_Event& e : c.events) out = t.Translate(e);
    // Must stop here on a mismatch, because the loop below indexes both lists by the same count.
    ASSERT_EQ(out.size(), c.last.size());
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].type, c.last[i].type);
      EXPECT_EQ(out[i].id, c.last[i].id);
      EXPECT_FLOAT_EQ(out[i].position.x, c.last[i].x);
      EXPECT_FLOAT_EQ(out[i].position.y, c.last[i].y);
    }
  }
}

TEST(EventTranslator, KeysMapToTheEngineKeysAndEditingKeysType) {
  struct KeyCase {
    SDL_Event event;
    std::vector<InputEvent> expected;
  };
  // Backspace and Return have to produce their own typed characters, and the typing comes before
  // the key press. A repeated letter gives nothing here because its text arrives as a separate SDL
  // text event. A key with no mapping, such as F5, gives an empty list.
  const std::vector<KeyCase> cases = {
      {Key(SDL_KEYDOWN, SDLK_w), {InputEvent::KeyDown(engine::KeyCode::W)}},
      {Key(SDL_KEYUP, SDLK_7), {InputEvent::KeyUp(engine::KeyCode::Alpha7)}},
      {Key(SDL_KEYDOWN, SDLK_LEFT), {InputEvent::KeyDown(engine::KeyCode::LeftArrow)}},
      {Key(SDL_KEYDOWN, SDLK_ESCAPE), {InputEvent::KeyDown(engine::KeyCode::Escape)}},
      {Key(SDL_KEYDOWN, SDLK_BACKSPACE), {InputEvent::Typed("\b"), InputEvent::KeyDown(engine::KeyCode::Backspace)}},
      // A held key repeats as typing only, never as a fresh press.
      {Key(SDL_KEYDOWN, SDLK_RETURN, true), {InputEvent::Typed("\n")}},
      {Key(SDL_KEYDOWN, SDLK_a, true), {}},
      {Key(SDL_KEYDOWN, SDLK_F5), {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.event.key.keysym.sym));
    // No sizes are set, as key events carry no position.
    EventTranslator t;
    const auto out = t.Translate(c.event);
    ASSERT_EQ(out.size(), c.expected.size());
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].type, c.expected[i].type);
      EXPECT_EQ(out[i].key, c.expected[i].key);
      EXPECT_EQ(out[i].text, c.expected[i].text);
    }
  }
}

TEST(EventTranslator, TypedTextPassesThroughAsGiven) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds its text in a fixed array, so the copy is bounded by the array's size and ends
  // with a null.
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "é!");
  EventTranslator t;
  const auto out = t.Translate(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, Type::Text);
  EXPECT_EQ(out[0].text, "é!");
}

// What the window does when it loses focus mid-drag: every finger down is
// cancelled once, and the next press starts afresh.
TEST(EventTranslator, CancelAllLiftsEveryFingerOnce) {
  EventTranslator t;
  t.SetSizes({100, 100}, {100, 100});
  t.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1));
  t.Translate(Finger(SDL_FINGERDOWN, 40, 0.5f, 0.5f));
  // The held left button counts as finger 0 and the touch as finger 1.
  EXPECT_EQ(t.fingersDown(), 2);
  const auto cancelled = t.CancelAll();
  ASSERT_EQ(cancelled.size(), 2u);
  // A cancel is its own event type, distinct from a normal release, and the list runs in finger
  // order.
  EXPECT_EQ(cancelled[0].type, Type::TouchCancel);
  EXPECT_EQ(cancelled[0].id, 0);
  EXPECT_EQ(cancelled[1].type, Type::TouchCancel);
  EXPECT_EQ(cancelled[1].id, 1);
  EXPECT_TRUE(t.CancelAll().empty());
  // The finger's release after the cancel is not a second lift.
  EXPECT_TRUE(t.Translate(Finger(SDL_FINGERUP, 40, 0.5f, 0.5f)).empty());
  // This press would be dropped as a second press without a release if the cancel had not also
  // cleared the left button.
  const auto again = t.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1));
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].type, Type::TouchDown);
}

}  // namespace
