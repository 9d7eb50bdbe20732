#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// The time of one clip of a legacy Animation.
struct AnimationState {
  std::string name;
  float time = 0.f;
  float speed = 1.f;
  float length = 0.f;
  WrapMode wrapMode = WrapMode::Default;  // Default: the clip's own
  float normalizedTime() const { return length > 0.f ? time / length : 0.f; }
};

// Plays simple clips one at a time (a camera move, a pop, a counter), with
// their events. A clip that does not loop stops at its end; ClampForever
// holds the last frame and keeps playing. Advances in game time after Update.
class Animation : public Component {
 public:
  // The clip played automatically and by Play().
  std::string clip;
  bool playAutomatically = true;

  void AddClip(AnimationClip c);
  const AnimationClip* GetClip(const std::string& name) const;
  int GetClipCount() const { return static_cast<int>(clips_.size()); }

  // Plays the default clip / the named one from its start; false when there
  // is no such clip.
  bool Play();
  bool Play(const std::string& name);
  void Stop();
  void Stop(const std::string& name);
  void Rewind();
  bool isPlaying() const { return playing_ >= 0; }
  bool IsPlaying(const std::string& name) const;
  // The playing clip's name ("" when stopped).
  std::string playingClip() const;

  AnimationState* GetState(const std::string& name);

  // One frame of game time.
  void Advance(float dt);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  int Find(const std::string& name) const;
  std::vector<AnimationClip> clips_;
  std::vector<AnimationState> states_;
  std::vector<float> cursors_;
  int playing_ = -1;
};

}  // namespace engine
