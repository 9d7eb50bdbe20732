/*
 * Holds the registered canvases and layout components and the focused input field in one shared
 * state, and ties them to the frame. Adding a canvas or layout registers three frame systems on
 * first use. UpdateCanvases, which runs before pointer events and again at the end of the frame,
 * fits root canvases to the screen and then rebuilds each tree that holds a layout. Shutdown
 * empties the state.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTrigger.h"

namespace engine {
namespace {
struct State {
  // Raw pointers: an owner must call the matching Remove before it is freed.
  std::vector<Canvas*> canvases;
  std::vector<Component*> layouts;
  Ref<InputField> focused;
};
State& S() {
  static State s;
  return s;
}

// The topmost object above g (g itself at the root).
GameObject* TopOf(GameObject* g) {
  Transform* t = g->transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}
}  // namespace

void UISystem::EnsureRegistered() {
  if (Application::HasSystem("engine.ui.events")) return;
  // Placement comes before Process, so events are handled with canvases already fitted to the
  // current screen size.
  Application::AddSystem(FramePhase::EarlyFrame, "engine.ui.events", [] {
    UpdateCanvases();
    EventSystem::Process();
  });
  Application::AddSystem(FramePhase::AsyncCompletion, "engine.ui.triggers", [] { RectTrigger::CheckAll(); });
  Application::AddSystem(FramePhase::EndOfFrame, "engine.ui.layout", [] { UpdateCanvases(); });
  Application::OnShutdown("engine.ui", [] {
    S() = State{};
    EventSystem::Reset();
  });
}

void UISystem::PlaceCanvas(Canvas* c) {
  if (!c || !c->isRootCanvas() || c->renderMode == RenderMode::WorldSpace) return;
  auto* rt = RectTransform::Of(c->gameObject());
  rt->anchorMin = {0.f, 0.f};
  rt->anchorMax = {1.f, 1.f};
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = {0.f, 0.f};
  const float s = c->scaleFactor();
  Transform* t = c->transform();
  // One canvas unit scaled by s is measured in pixels: a 1920x1080 screen puts the centre at (960,
  // 540).
  t->SetPosition({static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.f});
  t->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  glm::vec3 parentScale = t->parent() ? t->parent()->lossyScale() : glm::vec3(1.f);
  for (int i = 0; i < 3; ++i)
    if (parentScale[i] == 0.f) parentScale[i] = 1.f;  // a flattened parent cannot be undone
  // Dividing by the parent's scale makes the world scale come out as s: with s = 2 under a parent
  // scaled 0.5, the local scale is 4.
  t->SetLocalScale(glm::vec3(s) / parentScale);
}

void UISystem::UpdateCanvases() {
  // A snapshot of Refs, each tested before use, so the loop does not depend on the registered list
  // staying unchanged while canvases are placed.
  std::vector<Ref<Canvas>> canvases(S().canvases.begin(), S().canvases.end());
  for (auto& c : canvases)
    if (c) PlaceCanvas(c.get());
  // Lay out each tree holding a group or fitter once, from its top.
  std::vector<Ref<GameObject>> tops;
  for (Component* l : S().layouts) {
    GameObject* top = TopOf(l->gameObject());
    if (std::none_of(tops.begin(), tops.end(), [top](const Ref<GameObject>& r) { return r.get() == top; }))
      tops.emplace_back(top);
  }
  for (auto& top : tops) {
    if (!top) continue;
    // A tree's top may not be a UI element; start from each element below it.
    if (auto* rt = top->GetComponent<RectTransform>()) {
      LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
      continue;
    }
    // Elements with a parent RectTransform are skipped, as the rebuild started at their topmost
    // element covers them.
    for (auto* rt : top->GetComponentsInChildren<RectTransform>())
      if (!rt->parentRectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  }
}

void UISystem::AddCanvas(Canvas* c) {
  EnsureRegistered();
  auto& v = S().canvases;
  if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}
void UISystem::RemoveCanvas(Canvas* c) { std::erase(S().canvases, c); }
std::vector<Canvas*> UISystem::canvases() { return S().canvases; }

void UISystem::AddLayout(Component* c) {
  EnsureRegistered();
  auto& v = S().layouts;
  if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}
void UISystem::RemoveLayout(Component* c) { std::erase(S().layouts, c); }

void UISystem::SetFocused(InputField* field) {
  InputField* old = S().focused.get();
  // The new field is stored before the old one is deactivated, so code run by that call already
  // sees the new focus. Null clears the focus; passing the current field again deactivates
  // nothing.
  S().focused = field;
  if (old && old != field) old->DeactivateInputField();
}
InputField* UISystem::focused() { return S().focused.get(); }

}  // namespace engine
