/*
 * Keeps a sequence's items in a list sorted by start time and plays them by moving a cursor along
 * it. Building calls pass CanChange or CanNest before Place files the item and grows the duration.
 * In playback ApplyLoop turns loop progress into a time, Traverse visits items in the direction of
 * travel, and ShowItem seeks each nested tween.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Easing.h"

namespace engine::detail {

SequenceCore::SequenceCore() { ease = Ease::Linear; }

bool SequenceCore::CanChange() const {
  if (killed() || started()) {
    Log::Warning("Tween: a sequence cannot change once it has started or been killed");
    return false;
  }
  return true;
}

void SequenceCore::Place(Item item) {
  // Stable by start time: equal times keep the order they were added in.
  auto it = std::upper_bound(items_.begin(), items_.end(), item.at,
                             [](float at, const Item& other) { return at < other.at; });
  // Read before the item is moved from below. An item at 2 with span 1.5 extends a 3 second
  // timeline to 3.5.
  duration_ = std::max(duration_, item.at + item.span);
  lastInsertAt_ = item.at;
  items_.insert(it, std::move(item));
}

bool SequenceCore::CanNest(const std::shared_ptr<TweenCore>& tween) const {
  if (!CanChange()) return false;
  if (!tween || tween.get() == this || tween->killed() || tween->started() || tween->sequenced()) {
    Log::Warning("Tween: only a fresh tween can be nested in a sequence");
    return false;
  }
  return true;
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
  if (!CanNest(tween)) return false;
  // Settled before the span is measured, since fullDuration() depends on the loops.
  if (tween->loops < 0) {
    Log::Warning("Tween: an endless tween nested in a sequence plays one loop");
    tween->loops = 1;
  }
  tween->MarkSequenced();
  Item item;
  item.at = std::max(0.f, at);
  item.span = tween->delay + tween->fullDuration();
  item.tween = tween;
  Place(std::move(item));
  return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
  // Checked ahead of Shift, so a refused tween leaves the timeline unmoved.
  if (!CanNest(tween)) return false;
  // An endless tween counts as one loop, as Insert will cut it to one. Shifting comes first, or
  // the new item would move too.
  const float length = tween->delay + (tween->loops < 0 ? tween->duration() : tween->fullDuration());
  Shift(length);
  return Insert(0, tween);
}

bool SequenceCore::InsertCallback(float at, Callback fn) {
  if (!CanChange()) return false;
  Item item;
  item.at = std::max(0.f, at);
  item.callback = std::move(fn);
  Place(std::move(item));
  return true;
}

bool SequenceCore::Shift(float seconds) {
  if (!CanChange()) return false;
  for (auto& item : items_) item.at += seconds;
  duration_ += seconds;
  return true;
}

bool SequenceCore::ExtendTo(float end) {
  if (!CanChange()) return false;
  // A Join after an interval starts where the interval does.
  lastInsertAt_ = duration_;
  duration_ = std::max(duration_, end);
  return true;
}

void SequenceCore::ApplyLoop(int loop, float t, bool events) {
  const float to = Shape(loop, t) * duration_;
  Traverse(cursor_, to, events);
  cursor_ = to;
}

void SequenceCore::WrapLoop(int) {
  // Yoyo turns around at the end; every other loop type starts over.
  if (loopType != LoopType::Yoyo) RewindContent();
}

void SequenceCore::RewindContent() {
  // Last item first: when two tweens share a target, the earlier one is reset last and its start
  // value stands.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    // Only ShowItem sets this flag, so callback items stop here and the tween below is not null.
    if (!it->reached) continue;
    auto tween = it->tween;
    tween->ResetToStart();
    it->reached = false;
    it->last = -1;
  }
  cursor_ = -1;
}

// Items added during a traversal cannot exist (a started sequence is fixed);
// a nested tween killed by a callback is skipped from then on.
void SequenceCore::Traverse(float from, float to, bool events) {
  // Callbacks fire in (from, to] going forward and [to, from) going back, so a turn exactly on one
  // fires it once: 0.5 to 1 fires a callback at 1, 1 back to 0.5 does not.
  if (to >= from) {
    for (size_t i = 0; i < items_.size() && !killed(); ++i) {
      Item& item = items_[i];
      if (item.tween) {
        ShowItem(item, to, events);
      } else if (events && item.at > from && item.at <= to) {
        Fire(item.callback);
      }
    }
  } else {
    for (size_t i = items_.size(); i-- > 0 && !killed();) {
      Item& item = items_[i];
      if (item.tween) {
        ShowItem(item, to, events);
      } else if (events && item.at >= to && item.at < from) {
        Fire(item.callback);
      }
    }
  }
}

void SequenceCore::ShowItem(Item& item, float to, bool events) {
  auto tween = item.tween;  // a callback may kill the sequence and release its items
  if (tween->killed()) return;
  const float local = to - item.at;
  if (local < 0) {
    if (item.reached) {
      tween->ResetToStart();
      item.reached = false;
      item.last = -1;
    }
    return;
  }
  const float clamped = std::min(local, item.span);
  if (item.reached && clamped == item.last) return;
  const float inside = clamped - tween->delay;
  // A tween still in its delay is left alone, so it does not start early. With at 2, delay 0.5 and
  // span 1.5, time 2.3 gives inside -0.2 and returns; 2.7 seeks to 0.2; 9 is clamped and seeks to
  // 1.
  if (inside < 0 && !tween->started()) return;
  item.reached = true;
  item.last = clamped;
  tween->Goto(std::max(0.f, inside), events);
}

void SequenceCore::OnKilled(bool silent) {
  for (auto& item : items_) {
    if (!item.tween) continue;
    auto tween = item.tween;
    if (silent)
      tween->KillSilently();
    else
      tween->Kill(false);
  }
}

void SequenceCore::ReleaseContent() { items_.clear(); }

}  // namespace engine::detail
