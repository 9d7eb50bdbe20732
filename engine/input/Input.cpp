/*
 * Turns queued events into per-frame input state held in one shared State. Update runs once per
 * frame number: it clears the last frame's edges, polls the sources, then feeds the queue through
 * Apply until it is empty or an event has to wait. State queries go through Current, which runs
 * Update first, so they are right even when asked before the frame loop gets there.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// held and mouseHeld last until a release; down, up, mouseDown, mouseUp and typed describe one
// frame and are cleared by Update. A lastFrame of -1 means no update has run yet.
struct State {
  std::deque<InputEvent> queue;
  std::vector<std::shared_ptr<InputSource>> sources;
  std::vector<Touch> touches;
  std::set<KeyCode> held, down, up;
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  glm::vec3 mouse{0.f};
  bool mouseFromDevice = false;
  bool simulateMouse = true;
  std::string typed;
  int lastFrame = -1;
};
State& S() {
  static State s;
  return s;
}

void EnsureRegistered() {
  if (Application::HasSystem("engine.input")) return;
  Application::AddSystem(FramePhase::EarlyFrame, "engine.input", [] { Input::Update(); });
  Application::OnShutdown("engine.input", [] { Input::Reset(); });
}

// Keeps registration and this frame's state current before any query.
State& Current() {
  EnsureRegistered();
  Input::Update();
  return S();
}

Touch* FindTouch(int finger) {
  for (auto& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

bool Ended(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// The position and its origin are stored even when the button is out of range or already in the
// wanted state. Only a real change sets an edge, so a repeated press gives no second "down".
void MouseButton(int button, bool pressed, glm::vec2 p, bool fromDevice) {
  auto& s = S();
  s.mouse = {p.x, p.y, 0.f};
  s.mouseFromDevice = fromDevice;
  if (button < 0 || button > 2) return;
  const size_t b = static_cast<size_t>(button);
  if (s.mouseHeld[b] == pressed) return;
  s.mouseHeld[b] = pressed;
  (pressed ? s.mouseDown : s.mouseUp)[b] = true;
}

// Applies one event; false when it must wait for the next frame because it
// would undo a change already made this frame.
bool Apply(const InputEvent& e) {
  auto& s = S();
  switch (e.type) {
    case InputEvent::Type::KeyDown:
      // Released earlier this frame: pressing again now would report the key as both up and held,
      // so the press waits.
      if (s.up.count(e.key)) return false;
      if (!s.held.count(e.key)) {
        s.held.insert(e.key);
        s.down.insert(e.key);
      }
      return true;
    case InputEvent::Type::KeyUp:
      if (s.down.count(e.key)) return false;
      if (s.held.erase(e.key)) s.up.insert(e.key);
      return true;
    case InputEvent::Type::TouchDown: {
      Touch* t = FindTouch(e.id);
      // A lifted finger stays listed as Ended until the next Update removes it, so a new touch
      // with the same id waits for that.
      if (t && Ended(t->phase)) return false;
      if (t) {  // already down: a move
        // Deltas add up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // Began is kept even if the finger moves in its first frame, or callers would miss the
        // start of the touch.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      } else {
        Touch n;
        n.fingerId = e.id;
        n.position = n.rawPosition = e.position;
        n.phase = TouchPhase::Began;
        n.deltaTime = Time::unscaledDeltaTime();
        s.touches.push_back(n);
      }
      if (e.id == 0 && s.simulateMouse) MouseButton(0, true, e.position, false);
      return true;
    }
    case InputEvent::Type::TouchMove: {
      Touch* t = FindTouch(e.id);
      // Returning true drops the event; returning false would block the queue for good, as this
      // finger may never appear.
      if (!t || Ended(t->phase)) return true;  // nothing to move
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      if (e.id == 0 && s.simulateMouse) {
        s.mouse = {e.position.x, e.position.y, 0.f};
        s.mouseFromDevice = false;
      }
      return true;
    }
    case InputEvent::Type::TouchUp:
    case InputEvent::Type::TouchCancel: {
      Touch* t = FindTouch(e.id);
      if (!t || Ended(t->phase)) return true;
      // A down and an up queued together therefore show Began in one frame, Ended in the next, and
      // no touch in the one after.
      if (t->phase == TouchPhase::Began) return false;
      const bool cancel = e.type == InputEvent::Type::TouchCancel;
      // A cancel event carries no position of its own, so the finger keeps its last one.
      if (!cancel) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      }
      t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
      if (e.id == 0 && s.simulateMouse) MouseButton(0, false, t->position, false);
      return true;
    }
    case InputEvent::Type::MouseMove:
      s.mouse = {e.position.x, e.position.y, 0.f};
      s.mouseFromDevice = true;
      return true;
    case InputEvent::Type::MouseDown:
      // The range is tested before indexing; other button numbers go on to MouseButton, which only
      // takes their position.
      if (e.id >= 0 && e.id <= 2 && s.mouseUp[static_cast<size_t>(e.id)]) return false;
      MouseButton(e.id, true, e.position, true);
      return true;
    case InputEvent::Type::MouseUp:
      if (e.id >= 0 && e.id <= 2 && s.mouseDown[static_cast<size_t>(e.id)]) return false;
      MouseButton(e.id, false, e.position, true);
      return true;
    case InputEvent::Type::Text:
      s.typed += e.text;
      return true;
  }
  return true;
}
}  // namespace

void Input::Update() {
  auto& s = S();
  if (s.lastFrame == Time::frameCount()) return;
  // Set before polling, so a source that queries Input from Poll() gets the current state instead
  // of starting Update again.
  s.lastFrame = Time::frameCount();

  s.down.clear();
  s.up.clear();
  s.mouseDown = {};
  s.mouseUp = {};
  s.typed.clear();
  // Ended touches go before the phases are reset; otherwise a lifted finger would come back as
  // Stationary.
  std::erase_if(s.touches, [](const Touch& t) { return Ended(t.phase); });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0.f, 0.f};
    t.deltaTime = Time::unscaledDeltaTime();
  }

  // Sources may add or remove sources while polled.
  auto sources = s.sources;
  for (auto& src : sources) {
    try {
      src->Poll();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in input source: ") + e.what());
    }
  }

  // An event that must wait stays at the front and holds back everything behind it, which keeps
  // the order across keys, fingers and buttons. With A down, A up, B down queued, the first frame
  // presses A and the second releases A and presses B.
  while (!s.queue.empty()) {
    if (!Apply(s.queue.front())) break;
    s.queue.pop_front();
  }
}

// Also puts lastFrame back to -1, so a query later in the same frame runs a full Update again, and
// turns mouse simulation back on.
void Input::Reset() { S() = State{}; }

void Input::Enqueue(InputEvent e) {
  EnsureRegistered();
  S().queue.push_back(std::move(e));
}

void Input::AddSource(std::shared_ptr<InputSource> source) {
  EnsureRegistered();
  // A source added twice would be polled twice a frame and queue its events double; null is
  // ignored.
  if (source && std::find(S().sources.begin(), S().sources.end(), source) == S().sources.end())
    S().sources.push_back(std::move(source));
}

void Input::RemoveSource(const std::shared_ptr<InputSource>& source) { std::erase(S().sources, source); }

int Input::touchCount() { return static_cast<int>(Current().touches.size()); }

Touch Input::GetTouch(int index) {
  auto& s = Current();
  if (index < 0 || index >= static_cast<int>(s.touches.size())) {
    Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range (" +
               std::to_string(s.touches.size()) + " touches)");
    return Touch{};
  }
  return s.touches[static_cast<size_t>(index)];
}

// Refers to the live list, which the next Update changes; copy it to keep touches across frames.
const std::vector<Touch>& Input::touches() { return Current().touches; }
bool Input::simulateMouseWithTouches() { return S().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool on) {
  EnsureRegistered();
  S().simulateMouse = on;
}

bool Input::GetKey(KeyCode key) {
  // Mouse key codes map to button numbers by their distance from Mouse0: Mouse1 is 324 - 323 = 1.
  if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) return GetMouseButton(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
  return Current().held.count(key) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
  if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2)
    return GetMouseButtonDown(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
  return Current().down.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
  if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2)
    return GetMouseButtonUp(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
  return Current().up.count(key) > 0;
}
bool Input::anyKey() {
  auto& s = Current();
  return !s.held.empty() || std::any_of(s.mouseHeld.begin(), s.mouseHeld.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
  auto& s = Current();
  return !s.down.empty() || std::any_of(s.mouseDown.begin(), s.mouseDown.end(), [](bool b) { return b; });
}

bool Input::GetMouseButton(int b) { return b >= 0 && b <= 2 && Current().mouseHeld[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b <= 2 && Current().mouseDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b <= 2 && Current().mouseUp[static_cast<size_t>(b)]; }
glm::vec3 Input::mousePosition() { return Current().mouse; }
bool Input::mouseFromDevice() { return Current().mouseFromDevice; }
const std::string& Input::inputString() { return Current().typed; }

}  // namespace engine
