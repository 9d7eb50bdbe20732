/*
 * Keeps a list of active triggers and reports when their rectangles start or stop overlapping.
 * CheckAll compares the pairs and raises an event when the result differs from touching_, which
 * holds the last known state. An overlapping pair is stored on both sides, and the two lists must
 * change together.
 */
#include "engine/ui/RectTrigger.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
std::vector<RectTrigger*>& Active() {
  static std::vector<RectTrigger*> v;
  return v;
}
}  // namespace

std::vector<RectTrigger*> RectTrigger::overlapping() const {
  std::vector<RectTrigger*> out;
  for (auto& r : touching_)
    if (r) out.push_back(r.get());
  return out;
}

bool RectTrigger::IsOverlapping(const RectTrigger* other) const {
  return std::any_of(touching_.begin(), touching_.end(), [&](const Ref<RectTrigger>& r) { return r.get() == other; });
}

void RectTrigger::OnActivate() {
  UISystem::EnsureRegistered();
  auto& v = Active();
  if (v.empty()) Application::OnShutdown("engine.ui.triggers", [] { Active().clear(); });
  // A trigger listed twice would be paired with itself in CheckAll.
  if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void RectTrigger::OnDeactivate() {
  std::erase(Active(), this);
  // The others see this one leave; it reports nothing itself.
  auto was = std::move(touching_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. This happens
  // before the exit handlers run, so they already see this trigger as touching nothing.
  touching_.clear();
  for (auto& r : was) {
    RectTrigger* other = r.get();
    if (!other) continue;
    // References whose target is gone are dropped in the same pass.
    std::erase_if(other->touching_, [this](const Ref<RectTrigger>& x) { return x.get() == this || !x; });
    other->onTriggerExit(*this);
  }
}

void RectTrigger::CheckAll() {
  // Pairs in activation order; a handler may deactivate or destroy either
  // side, so every step re-checks both through references.
  std::vector<Ref<RectTrigger>> list(Active().begin(), Active().end());
  for (size_t i = 0; i < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      RectTrigger* a = list[i].get();
      RectTrigger* b = list[j].get();
      // Checked per pair, because a handler run for an earlier pair may have changed either
      // trigger.
      if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
      const bool now =
          RectTransformUtility::Overlaps(*RectTransform::Of(a->gameObject()), *RectTransform::Of(b->gameObject()));
      // Asking one side is enough, since both lists are updated together.
      const bool was = a->IsOverlapping(b);
      if (now == was) continue;
      if (now) {
        // Both sides are recorded before any handler runs. If a handler deactivates one trigger,
        // OnDeactivate then finds the pair and sends the exit.
        a->touching_.emplace_back(b);
        b->touching_.emplace_back(a);
        a->onTriggerEnter(*b);
        // The first handler may have destroyed either trigger, and this call uses both.
        if (list[i] && list[j]) b->onTriggerEnter(*a);
      } else {
        std::erase_if(a->touching_, [b](const Ref<RectTrigger>& x) { return x.get() == b || !x; });
        std::erase_if(b->touching_, [a](const Ref<RectTrigger>& x) { return x.get() == a || !x; });
        a->onTriggerExit(*b);
        if (list[i] && list[j]) b->onTriggerExit(*a);
      }
    }
  }
}

}  // namespace engine
