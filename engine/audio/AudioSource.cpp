/*
 * Turns playback calls into device requests. An accepted request is recorded first and then
 * applied to the voices, while one with nothing to act on, such as stopping a silent source,
 * returns before either. Play state and position are asked of the device, so the source keeps none
 * of its own.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Mathf.h"

namespace engine {

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }
void AudioSource::SetPitch(float p) { pitch_ = Mathf::Clamp(p, -3.f, 3.f); }

void AudioSource::Play() { PlayDelayed(0.f); }

void AudioSource::PlayDelayed(float seconds) {
  if (!isActiveAndEnabled() || !clip) return;
  AudioDevice::Record(AudioCommand::Play, *this, clip.get(), volume_, seconds);
  AudioDevice::Start(*this, clip, false, volume_, seconds);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
  if (!isActiveAndEnabled() || !c) return;
  // A negative scale counts as 0, but a large one is not capped: volume 0.5 with scale 3 gives
  // 1.5.
  const float v = volume_ * (volumeScale < 0.f ? 0.f : volumeScale);
  AudioDevice::Record(AudioCommand::PlayOneShot, *this, c.get(), v, 0.f);
  AudioDevice::Start(*this, std::move(c), true, v, 0.f);
}

void AudioSource::Stop() {
  if (!AudioDevice::HasVoice(*this)) return;
  AudioDevice::Record(AudioCommand::Stop, *this, clip.get(), volume_, 0.f);
  AudioDevice::StopSource(*this);
}

void AudioSource::Pause() {
  if (!AudioDevice::IsPlaying(*this)) return;
  AudioDevice::Record(AudioCommand::Pause, *this, clip.get(), volume_, 0.f);
  AudioDevice::PauseSource(*this, true);
}

void AudioSource::UnPause() {
  if (!AudioDevice::HasVoice(*this) || AudioDevice::IsPlaying(*this)) return;
  AudioDevice::Record(AudioCommand::UnPause, *this, clip.get(), volume_, 0.f);
  AudioDevice::PauseSource(*this, false);
}

bool AudioSource::isPlaying() const { return AudioDevice::IsPlaying(*this); }
float AudioSource::time() const { return AudioDevice::SourceTime(*this); }

void AudioSource::OnActivate() {
  if (playOnAwake && clip) Play();
}

// Goes straight to the device, so this stop leaves no record.
void AudioSource::OnDeactivate() { AudioDevice::StopSource(*this); }

}  // namespace engine
