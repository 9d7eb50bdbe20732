#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips through the audio device. Play restarts the source's own clip;
// PlayOneShot overlaps extra voices (it leaves the clip alone); Stop ends
// both. playOnAwake plays the clip when the source becomes active; a source
// that stops being active stops.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  float spatialBlend = 0.f;
  int priority = 128;

  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float p);  // clamped to -3..3

  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  // Seconds into the playing clip.
  float time() const;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  float volume_ = 1.f;
  float pitch_ = 1.f;
};

}  // namespace engine
