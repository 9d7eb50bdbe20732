/*
 * Turns touch and mouse input into hover, press, drag, click and drop calls on UI objects. Process
 * refreshes Input, raycasts the pointers against the screen canvases and feeds the hits through
 * UpdateHover, Press, Drag and Release; typed characters go last to the focused input field. What
 * must survive between frames sits in one PointerEventData per pointer id, inside a function-local
 * static. Targets are read from it again after handlers run, since a handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
constexpr int kMouseId = -1;
constexpr float kDoubleClickTime = 0.3f;

struct State {
  std::map<int, PointerEventData> pointers;
  Ref<GameObject> selected;
};
State& S() {
  static State s;
  return s;
}

struct Hit {
  Graphic* graphic;
  int order;     // the canvas's sorting order
  int sequence;  // draw order within all canvases
};

// Walks depth first in draw order: an object's own graphics are numbered before its children's, so
// children get higher sequences. An inactive object prunes its subtree, and an enabled canvas with
// overrideSorting replaces the order for itself and what lies below.
void Collect(GameObject* g, glm::vec2 point, int order, int& sequence, std::vector<Hit>& out) {
  if (!g->activeInHierarchy()) return;
  if (auto* c = g->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) order = c->sortingOrder;
  for (auto* gr : g->GetComponents<Graphic>()) {
    ++sequence;
    if (!gr->isActiveAndEnabled() || !gr->raycastTarget) continue;
    if (!gr->Raycast(point, nullptr) || !CanvasGroup::GroupBlocksRaycasts(g)) continue;
    out.push_back({gr, order, sequence});
  }
  for (auto* child : g->transform()->children()) Collect(child->gameObject(), point, order, sequence, out);
}

bool IsAncestorOrSelf(GameObject* a, GameObject* of) {
  for (GameObject* g = of; g;) {
    if (g == a) return true;
    Transform* p = g->transform()->parent();
    g = p ? p->gameObject() : nullptr;
  }
  return false;
}

GameObject* ParentOf(GameObject* g) {
  Transform* p = g->transform()->parent();
  return p ? p->gameObject() : nullptr;
}

// Exit from the old hover chain and enter the new one, up to the first
// object both chains share.
void UpdateHover(PointerEventData& d, GameObject* now) {
  GameObject* old = d.pointerEnter.get();
  if (old == now) return;
  // Moving from A/B to A/C exits B and enters C, while A hears nothing. With no shared ancestor,
  // `common` stays null and both chains run to the root.
  GameObject* common = nullptr;
  if (old && now)
    for (GameObject* g = old; g && !common; g = ParentOf(g))
      if (IsAncestorOrSelf(g, now)) common = g;
  // Both chains are captured before any handler runs, because a handler may destroy or reparent
  // objects; those gone by their turn are skipped.
  std::vector<Ref<GameObject>> exits, enters;
  for (GameObject* g = old; g && g != common; g = ParentOf(g)) exits.emplace_back(g);
  for (GameObject* g = now; g && g != common; g = ParentOf(g)) enters.emplace_back(g);
  d.pointerEnter = now;
  for (auto& g : exits)
    if (g) ExecuteEvents::Execute<IPointerExitHandler>(g.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  for (auto& g : enters)
    if (g) ExecuteEvents::Execute<IPointerEnterHandler>(g.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void Press(PointerEventData& d, GameObject* hit) {
  d.pressPosition = d.position;
  d.delta = {0.f, 0.f};
  d.eligibleForClick = true;
  d.dragging = false;
  // Set before the pointer-down handlers run, so a handler that clears it lets the next Drag call
  // begin without the threshold.
  d.useDragThreshold = true;
  d.used = false;
  d.pointerCurrentRaycast = hit;

  // A focused field loses focus to a press anywhere else.
  if (InputField* f = UISystem::focused(); f && (!hit || !IsAncestorOrSelf(f->gameObject(), hit)))
    f->DeactivateInputField();

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

  const float now = Time::unscaledTime();
  if (pressed && pressed == d.pointerPress.get() && now - d.clickTime < kDoubleClickTime)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;

  d.pointerPress = pressed;
  d.rawPointerPress = hit;
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void Drag(PointerEventData& d) {
  GameObject* drag = d.pointerDrag.get();
  if (!drag) return;
  if (!d.dragging) {
    // With a threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10 pixels away
    // and starts the drag.
    const bool far = glm::length(d.position - d.pressPosition) >= EventSystem::pixelDragThreshold;
    if (d.useDragThreshold && !far) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    // Dragging something other than what was pressed cancels the press.
    if (GameObject* p = d.pointerPress.get(); p && p != drag) {
      ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      // With pointerPress cleared, Release does not send a second pointer up.
      d.pointerPress = nullptr;
      d.rawPointerPress = nullptr;
    }
  }
  if (d.dragging && d.pointerDrag)
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

// Sends pointer up, click, drop and end drag in that order, and clears the state last so handlers
// can still read it. A canceled release still sends pointer up and end drag, but neither click nor
// drop.
void Release(PointerEventData& d, GameObject* hit, bool canceled) {
  d.pointerCurrentRaycast = hit;
  if (GameObject* p = d.pointerPress.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // pointerPress is tested again because OnPointerUp may have destroyed it; over empty space
    // clickHandler is null too, and the two nulls would compare equal.
    if (!canceled && d.eligibleForClick && d.pointerPress && clickHandler == d.pointerPress.get())
      ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (d.dragging && !canceled && hit)
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
  if (d.dragging && d.pointerDrag)
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerDrag = nullptr;
  d.dragging = false;
}

PointerEventData& PointerFor(int id, glm::vec2 position, bool fresh) {
  auto& d = S().pointers[id];
  d.pointerId = id;
  d.delta = fresh ? glm::vec2(0.f) : position - d.position;
  d.position = position;
  return d;
}
}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 point) {
  std::vector<Hit> hits;
  int sequence = 0;
  for (Canvas* c : UISystem::canvases()) {
    // Nested canvases are reached through their root's walk; starting from them as well would
    // report their graphics twice.
    if (!c->isRootCanvas() || c->renderMode == RenderMode::WorldSpace) continue;
    Collect(c->gameObject(), point, c->sortingOrder, sequence, hits);
  }
  // Higher order comes first, then the later drawn: (order 0, sequence 5), (1, 2), (0, 7) sort to
  // (1, 2), (0, 7), (0, 5).
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.order != b.order) return a.order > b.order;
    return a.sequence > b.sequence;
  });
  std::vector<Graphic*> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.graphic);
  return out;
}

GameObject* EventSystem::RaycastTop(glm::vec2 point) {
  auto hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  auto it = S().pointers.find(pointerId);
  // A tracked pointer answers from its stored hit, an untracked mouse is raycast on the spot, and
  // other unknown ids give false.
  if (it != S().pointers.end()) return it->second.pointerCurrentRaycast.get() != nullptr;
  if (pointerId == kMouseId) {
    const glm::vec3 m = Input::mousePosition();
    return RaycastTop({m.x, m.y}) != nullptr;
  }
  return false;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }
void EventSystem::SetSelectedGameObject(GameObject* g) { S().selected = g; }

const PointerEventData* EventSystem::GetPointer(int pointerId) {
  auto it = S().pointers.find(pointerId);
  return it == S().pointers.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
  Input::Update();
  const std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) {
    const bool began = t.phase == TouchPhase::Began;
    PointerEventData& d = PointerFor(t.fingerId, t.position, began);
    GameObject* hit = RaycastTop(t.position);
    d.pointerCurrentRaycast = hit;
    switch (t.phase) {
      case TouchPhase::Began:
        UpdateHover(d, hit);
        Press(d, hit);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        UpdateHover(d, hit);
        Drag(d);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        Release(d, hit, t.phase == TouchPhase::Canceled);
        // The exits must go out before the erase, because `d` refers into the map.
        UpdateHover(d, nullptr);
        S().pointers.erase(t.fingerId);
        break;
    }
  }

  // The mouse, when it is a real one and no finger is down.
  if (touches.empty() && Input::mouseFromDevice()) {
    const glm::vec3 m = Input::mousePosition();
    const glm::vec2 pos{m.x, m.y};
    PointerEventData& d = PointerFor(kMouseId, pos, false);
    GameObject* hit = RaycastTop(pos);
    d.pointerCurrentRaycast = hit;
    UpdateHover(d, hit);
    // These tests are independent, so a frame that reports both down and up still presses before
    // it releases.
    if (Input::GetMouseButtonDown(0)) Press(d, hit);
    if (Input::GetMouseButton(0)) Drag(d);
    if (Input::GetMouseButtonUp(0)) Release(d, hit, false);
  }

  // Focus is read after the pointer events, so typed text goes to a field that was clicked in this
  // same frame.
  if (InputField* f = UISystem::focused()) {
    const std::string& typed = Input::inputString();
    if (!typed.empty()) f->ProcessTyped(typed);
  }
}

// Drops the pointers and the selection without sending exit, up or end drag.
void EventSystem::Reset() { S() = State{}; }

}  // namespace engine
