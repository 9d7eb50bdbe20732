/*
 * Computes a UI element's rectangle, position and edges from its anchors, pivot, sizeDelta and the
 * Transform's local position. Nothing is cached: rect() asks parentRect(), which asks the parent's
 * rect(), up to a root canvas or an object whose parent has no RectTransform. Writing an anchor or
 * the pivot directly leaves the local position alone, so anchoredPosition() may then read
 * differently.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject* g) {
  if (!g) return nullptr;
  if (auto* rt = g->GetComponent<RectTransform>()) return rt;
  return g->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  if (auto* c = GetComponent<Canvas>(); c && c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace) {
    // A root canvas is anchored to the screen, in canvas units.
    const float s = c->scaleFactor();
    // A 1920 x 1080 screen at scale 2 gives a 960 x 540 rect centred on the origin.
    const float w = static_cast<float>(Screen::width()) / s, h = static_cast<float>(Screen::height()) / s;
    return {-w * 0.5f, -h * 0.5f, w, h};
  }
  if (auto* p = parentRectTransform()) return p->rect();
  return {};
}

Rect RectTransform::rect() const {
  const Rect pr = parentRect();
  // With a parent 400 wide, anchors at 0.25 and 0.75 and sizeDelta 20, the width is 400 * 0.5 + 20
  // = 220.
  const glm::vec2 size = pr.size() * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point, in the parent's local space, from which the anchored position is measured. When the
// anchors are apart, the pivot picks the place between them: a parent from -200 to 200 with
// anchors 0 and 1 and pivot 0.5 gives 0.
glm::vec2 RectTransform::AnchorReference() const {
  const Rect pr = parentRect();
  return pr.position() + pr.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

glm::vec2 RectTransform::anchoredPosition() const {
  const glm::vec3 lp = transform()->localPosition();
  return glm::vec2(lp.x, lp.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  const glm::vec2 ref = AnchorReference();
  const glm::vec3 lp = transform()->localPosition();
  transform()->SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

glm::vec3 RectTransform::anchoredPosition3D() const {
  const glm::vec2 a = anchoredPosition();
  return {a.x, a.y, transform()->localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 p) {
  const glm::vec2 ref = AnchorReference();
  transform()->SetLocalPosition({ref.x + p.x, ref.y + p.y, p.z});
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta * (glm::vec2(1.f) - pivot); }

void RectTransform::SetOffsetMin(glm::vec2 v) {
  const glm::vec2 delta = v - offsetMin();
  sizeDelta -= delta;
  SetAnchoredPosition(anchoredPosition() + delta * (glm::vec2(1.f) - pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  const glm::vec2 delta = v - offsetMax();
  sizeDelta += delta;
  SetAnchoredPosition(anchoredPosition() + delta * pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int i = axis == RectAxis::Horizontal ? 0 : 1;
  const glm::vec2 ps = parentRect().size();
  // Solves the size formula in rect() for sizeDelta. The position is untouched, so the element
  // grows or shrinks around its pivot.
  sizeDelta[i] = size - ps[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
  const float anchor = fromEnd ? 1.f : 0.f;
  anchorMin[axis] = anchorMax[axis] = anchor;
  sizeDelta[axis] = size;
  // Read after the anchors change, since it depends on them; the other axis keeps its value. For
  // the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60.
  glm::vec2 ap = anchoredPosition();
  ap[axis] = fromEnd ? -inset - size * (1.f - pivot[axis]) : inset + size * pivot[axis];
  SetAnchoredPosition(ap);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {glm::vec3(r.xMin(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMax(), 0),
          glm::vec3(r.xMax(), r.yMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  for (auto& p : c) p = transform()->TransformPoint(p);
  return c;
}

Rect RectTransform::worldRect() const {
  const auto c = GetWorldCorners();
  // Starts from a real corner and takes in the rest, so rotation widens the bounds: a 100 x 100
  // square turned 45 degrees gives about 141 x 141.
  glm::vec2 lo(c[0]), hi(c[0]);
  for (auto& p : c) {
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace engine
