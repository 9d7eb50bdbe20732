/*
 * Moves one clip at a time along its timeline and sends the events it passes. Clips, states and
 * cursors are parallel vectors that share one index per clip, and playing_ is such an index, or -1
 * when nothing plays. Play resets the time and cursor; Advance moves both, settles whether the
 * clip has ended, and only then calls event handlers.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

// A clip with a known name replaces the old one in place, so indices stay valid, but its state
// starts afresh with default speed and wrap mode.
void Animation::AddClip(AnimationClip c) {
  const int existing = Find(c.name);
  AnimationState st;
  st.name = c.name;
  st.length = c.length;
  if (existing >= 0) {
    clips_[static_cast<size_t>(existing)] = std::move(c);
    states_[static_cast<size_t>(existing)] = st;
    return;
  }
  if (clip.empty()) clip = c.name;
  clips_.push_back(std::move(c));
  states_.push_back(st);
  cursors_.push_back(-1.f);
}

int Animation::Find(const std::string& name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer aims into a vector, so a later AddClip may invalidate it.
const AnimationClip* Animation::GetClip(const std::string& name) const {
  const int i = Find(name);
  return i < 0 ? nullptr : &clips_[static_cast<size_t>(i)];
}

AnimationState* Animation::GetState(const std::string& name) {
  const int i = Find(name);
  return i < 0 ? nullptr : &states_[static_cast<size_t>(i)];
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(const std::string& name) {
  const int i = Find(name);
  if (i < 0) {
    Log::Warning("Animation on '" + this->name() + "': no clip '" + name + "'");
    return false;
  }
  playing_ = i;
  states_[static_cast<size_t>(i)].time = 0.f;
  // -1 lies before the start, so events at time 0 fire on the first Advance.
  cursors_[static_cast<size_t>(i)] = -1.f;
  return true;
}

void Animation::Stop() {
  if (playing_ >= 0) states_[static_cast<size_t>(playing_)].time = 0.f;
  playing_ = -1;
}

void Animation::Stop(const std::string& name) {
  if (playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == name) Stop();
}

void Animation::Rewind() {
  for (auto& s : states_) s.time = 0.f;
  for (auto& c : cursors_) c = -1.f;
}

bool Animation::IsPlaying(const std::string& name) const {
  return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == name;
}

std::string Animation::playingClip() const { return playing_ >= 0 ? clips_[static_cast<size_t>(playing_)].name : ""; }

void Animation::Advance(float dt) {
  if (playing_ < 0 || dt <= 0.f) return;
  const size_t i = static_cast<size_t>(playing_);
  AnimationState& st = states_[i];
  const AnimationClip& c = clips_[i];
  const WrapMode mode = st.wrapMode == WrapMode::Default ? c.wrapMode : st.wrapMode;
  const bool loops = mode == WrapMode::Loop || mode == WrapMode::PingPong;
  st.time += dt * st.speed;

  // EventsBetween reads the clip's own wrap mode, so a copy carries the mode that the state may
  // have overridden.
  AnimationClip timeline = c;
  timeline.wrapMode = loops ? WrapMode::Loop : WrapMode::Once;
  const float from = cursors_[i];
  // A looping time runs on past the length, while others are cut at it: with length 1, a step from
  // 0.95 to 1.05 covers (0.95, 1].
  const float to = loops ? st.time : std::min(st.time, c.length);
  cursors_[i] = to;
  std::vector<AnimationEvent> due;
  timeline.EventsBetween(from, to, [&](const AnimationEvent& e) { due.push_back(e); });

  const bool ends = !loops && mode != WrapMode::ClampForever && st.time >= c.length;
  // Done before the events are sent, so a handler that calls Play is not undone here.
  if (ends) {
    st.time = 0.f;
    playing_ = -1;
  } else if (!loops && st.time > c.length) {
    st.time = c.length;
  }

  // A handler may destroy this component, so the reference is tested before each event.
  Ref<Animation> self(this);
  for (auto& e : due) {
    if (!self) return;
    if (!e.SendTo(*gameObject()))
      Log::Error("AnimationEvent '" + e.functionName + "' on '" + name() + "' has no receiver");
  }
}

void Animation::OnActivate() {
  AnimationSystem::Add(this);
  if (playAutomatically && !clip.empty()) Play();
}

void Animation::OnDeactivate() {
  AnimationSystem::Remove(this);
  // Unlike Stop, this leaves the state's time where it was; Play resets it.
  playing_ = -1;
}

}  // namespace engine
