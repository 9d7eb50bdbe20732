/*
 * Keeps the global volume and pause in one static State; the setters register a shutdown reset on
 * the first change, so a later run starts from the defaults.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Application.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {
struct State {
  float volume = 1.f;
  bool pause = false;
  bool hooked = false;
};
State& S() {
  static State s;
  return s;
}
State& Changing() {
  if (!S().hooked) {
    S().hooked = true;
    Application::OnShutdown("engine.audio.listener", [] { AudioListener::Reset(); });
  }
  return S();
}
}  // namespace

float AudioListener::volume() { return S().volume; }
void AudioListener::SetVolume(float v) { Changing().volume = Mathf::Clamp01(v); }
bool AudioListener::pause() { return S().pause; }
void AudioListener::SetPause(bool on) { Changing().pause = on; }
// Clears hooked too, so the next change registers the hook again.
void AudioListener::Reset() { S() = State{}; }

}  // namespace engine
