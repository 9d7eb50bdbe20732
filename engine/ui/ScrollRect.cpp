/*
 * Slides a content rect behind a view rect and keeps the scrollbars in step. Drags and LateUpdate
 * each build a delta in the view's local space, correct it with ClampOffset where the movement
 * type asks for it, and hand it to MoveContent, which shifts the content, updates the bars and
 * then raises onValueChanged. OnDrag does nothing until OnBeginDrag has set dragging_, and
 * LateUpdate stays idle while that flag is set.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
RectTransform* ViewOf(const ScrollRect& s) {
  return s.viewport ? s.viewport.get() : RectTransform::Of(s.gameObject());
}
}  // namespace

Rect ScrollRect::ViewRect() const { return ViewOf(*this)->rect(); }

// Takes the bounding box of the content's corners in view space, so rotated or scaled content
// still gives an axis-aligned rect comparable with ViewRect.
Rect ScrollRect::ContentRectInView() const {
  if (!content) return {};
  const Transform* view = ViewOf(*this)->transform();
  auto corners = content->GetWorldCorners();
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (auto& c : corners) {
    const glm::vec3 p = view->InverseTransformPoint(c);
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  return Rect::MinMax(lo, hi);
}

glm::vec2 ScrollRect::normalizedPosition() const {
  const Rect v = ViewRect(), c = ContentRectInView();
  glm::vec2 out;
  for (int i = 0; i < 2; ++i) {
    const float slack = c.size()[i] - v.size()[i];
    // Slack is the distance the content can travel: 300 units in a view of 100 leave 200, so a
    // content edge 50 below the view's gives 0.25. Content that fits has nothing to divide by and
    // reports 0 or 1.
    out[i] = slack <= 0 ? (v.min()[i] > c.min()[i] ? 1.f : 0.f) : (v.min()[i] - c.min()[i]) / slack;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
  if (!content) return;
  const Rect v = ViewRect(), c = ContentRectInView();
  glm::vec2 delta{0.f};
  for (int i = 0; i < 2; ++i) {
    const float slack = c.size()[i] - v.size()[i];
    if (slack <= 0) continue;
    const float wantMin = v.min()[i] - p[i] * slack;
    delta[i] = wantMin - c.min()[i];
  }
  MoveContent(delta);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }

// Returns the extra move to add to the offset, not the corrected offset. With the view at 0 to
// 100, content at -50 to 250 and an offset of 80, the left edge lands at 30 and the result is -30.
glm::vec2 ScrollRect::ClampOffset(glm::vec2 offset) const {
  // How far the content would have to move back to cover the view.
  const Rect v = ViewRect();
  Rect c = ContentRectInView();
  c.x += offset.x;
  c.y += offset.y;
  glm::vec2 fix{0.f};
  for (int i = 0; i < 2; ++i) {
    const float cMin = c.min()[i], cMax = c.max()[i], vMin = v.min()[i], vMax = v.max()[i];
    if (c.size()[i] <= v.size()[i]) {
      // Small content rests at the left or the top.
      fix[i] = i == 0 ? vMin - cMin : vMax - cMax;
    } else if (cMin > vMin) {
      fix[i] = vMin - cMin;
    } else if (cMax < vMax) {
      fix[i] = vMax - cMax;
    }
  }
  return fix;
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  // LateUpdate ends here even at rest, so the zero test keeps still content from raising
  // onValueChanged.
  if (!content || (delta.x == 0.f && delta.y == 0.f)) return;
  // Assumes the content's parent shares the viewport's orientation and scale.
  content->SetAnchoredPosition(content->anchoredPosition() + delta);
  SyncScrollbars();
  onValueChanged(normalizedPosition());
}

void ScrollRect::SyncScrollbars() {
  const glm::vec2 n = normalizedPosition();
  const Rect v = ViewRect(), c = ContentRectInView();
  if (Scrollbar* h = horizontalScrollbar.get()) {
    h->SetSize(c.width > 0 ? Mathf::Clamp01(v.width / c.width) : 1.f);
    h->SetValueWithoutNotify(n.x);
  }
  if (Scrollbar* s = verticalScrollbar.get()) {
    s->SetSize(c.height > 0 ? Mathf::Clamp01(v.height / c.height) : 1.f);
    s->SetValueWithoutNotify(n.y);
  }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !content) return;
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewOf(*this), e.position, nullptr);
  if (!local) return;
  dragging_ = true;
  lastPosition_ = *local;
  velocity = {0.f, 0.f};
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerButton::Left) return;
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewOf(*this), e.position, nullptr);
  if (!local) return;
  glm::vec2 delta = *local - lastPosition_;
  lastPosition_ = *local;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // Only clamped content is held at its bounds during the drag; elastic content may be pulled past
  // them until release.
  if (movementType == MovementType::Clamped) delta += ClampOffset(delta);
  MoveContent(delta);
  const float dt = Time::unscaledDeltaTime();
  if (dt > 0) velocity = delta / dt;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::LateUpdate() {
  if (!content || dragging_) return;
  const float dt = Time::unscaledDeltaTime();
  glm::vec2 delta{0.f};
  if (inertia && glm::length(velocity) > 1.f) {
    // The power of dt makes the decay independent of frame rate: at a rate of 0.135, a speed of
    // 100 falls to about 82 after 0.1 s.
    velocity *= std::pow(decelerationRate, dt);
    delta = velocity * dt;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
  } else {
    velocity = {0.f, 0.f};
  }
  // Elastic content settles back within bounds once released.
  if (movementType != MovementType::Unrestricted) {
    const glm::vec2 fix = ClampOffset(delta);
    if (fix.x != 0.f || fix.y != 0.f) {
      delta += fix;
      // Reaching a bound ends the glide; a kept velocity would push against the bound again next
      // frame.
      velocity = {0.f, 0.f};
    }
  }
  MoveContent(delta);
}

}  // namespace engine
