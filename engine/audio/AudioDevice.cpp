/*
 * Simulates playback with a list of voices and a log of requests, both in one static State. A
 * source normally logs a request with Record and then changes its voices through Start, StopSource
 * or PauseSource. The first Record or Start hooks Advance into the frame loop after Update.
 * Advance moves the voices along and drops the finished ones, which is how a source comes to
 * report that it stopped.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct State {
  std::vector<AudioDevice::Voice> voices;
  std::vector<AudioRecord> records;
};
State& S() {
  static State s;
  return s;
}

// The system list itself serves as the flag: Application::Shutdown empties it, so the first
// request of the next run registers again.
void EnsureRegistered() {
  if (Application::HasSystem("engine.audio")) return;
  Application::AddSystem(FramePhase::AfterUpdate, "engine.audio", [] { AudioDevice::Advance(Time::unscaledDeltaTime()); });
  Application::OnShutdown("engine.audio", [] { AudioDevice::Reset(); });
}

bool Owns(const AudioDevice::Voice& v, const AudioSource& s) { return v.source.get() == &s; }
}  // namespace

void AudioDevice::Record(AudioCommand command, const AudioSource& source, const AudioClip* clip, float volume,
                         float delay) {
  EnsureRegistered();
  AudioRecord r;
  r.frame = Time::frameCount();
  r.time = Time::unscaledTime();
  r.command = command;
  r.clip = clip ? clip->name() : std::string();
  r.source = source.gameObject() ? source.name() : std::string();
  r.volume = volume;
  r.pitch = source.pitch();
  // A one-shot is logged as not looping even when its source loops.
  r.loop = source.loop && command == AudioCommand::Play;
  r.delay = delay;
  S().records.push_back(std::move(r));
}

void AudioDevice::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volume, float delay) {
  EnsureRegistered();
  // Advance reads v.clip->length unchecked, so a voice must never hold a null clip.
  if (!clip) return;
  // The source's own clip has one voice; replaying restarts it.
  if (!oneShot) std::erase_if(S().voices, [&](const Voice& v) { return Owns(v, source) && !v.oneShot; });
  Voice v;
  v.source = &source;
  v.clip = std::move(clip);
  v.oneShot = oneShot;
  // Copied once, so changing source.loop later does not affect a voice already started; pitch, by
  // contrast, is read again in Advance.
  v.loop = !oneShot && source.loop;
  v.paused = false;
  v.volume = volume;
  v.pitch = source.pitch();
  v.delay = std::max(0.f, delay);
  S().voices.push_back(std::move(v));
}

void AudioDevice::StopSource(AudioSource& source) {
  std::erase_if(S().voices, [&](const Voice& v) { return Owns(v, source); });
}

void AudioDevice::PauseSource(AudioSource& source, bool paused) {
  for (auto& v : S().voices)
    if (Owns(v, source)) v.paused = paused;
}

bool AudioDevice::IsPlaying(const AudioSource& source) {
  return std::any_of(S().voices.begin(), S().voices.end(), [&](const Voice& v) { return Owns(v, source) && !v.paused; });
}

bool AudioDevice::HasVoice(const AudioSource& source) {
  return std::any_of(S().voices.begin(), S().voices.end(), [&](const Voice& v) { return Owns(v, source); });
}

float AudioDevice::SourceTime(const AudioSource& source) {
  for (auto& v : S().voices)
    if (Owns(v, source) && !v.oneShot) return v.position;
  return 0.f;
}

const std::vector<AudioRecord>& AudioDevice::records() { return S().records; }

int AudioDevice::PlayCount(const std::string& clip) {
  return static_cast<int>(std::count_if(S().records.begin(), S().records.end(), [&](const AudioRecord& r) {
    return r.clip == clip && (r.command == AudioCommand::Play || r.command == AudioCommand::PlayOneShot);
  }));
}

void AudioDevice::ClearRecords() { S().records.clear(); }
const std::vector<AudioDevice::Voice>& AudioDevice::voices() { return S().voices; }

void AudioDevice::Advance(float dt) {
  if (AudioListener::pause() || dt <= 0.f) return;
  auto& voices = S().voices;
  for (auto& v : voices) {
    AudioSource* src = v.source.get();
    if (!src || v.paused) continue;
    v.pitch = src->pitch();
    float step = dt;
    // The delay uses up frame time first and the rest goes to the clip: with 0.05 s of delay left
    // and a 0.2 s step, the clip moves 0.15 s at pitch 1.
    if (v.delay > 0.f) {
      const float used = std::min(v.delay, step);
      v.delay -= used;
      step -= used;
    }
    // A negative pitch also moves forward, so at pitch -2 a 1 s clip ends after 0.5 s.
    v.position += step * std::fabs(v.pitch);
    // The length check keeps fmod from dividing by zero and storing NaN; in a 1 s clip, position
    // 1.25 wraps to 0.25.
    if (v.loop && v.clip->length > 0.f) v.position = std::fmod(v.position, v.clip->length);
  }
  // Erased after the loop above, since erasing inside it would invalidate its iterators.
  std::erase_if(voices, [](const Voice& v) {
    return !v.source || (!v.loop && v.position >= v.clip->length);
  });
}

void AudioDevice::Reset() { S() = State{}; }

}  // namespace engine
