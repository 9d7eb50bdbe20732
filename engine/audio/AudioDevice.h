#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;

// What a source asked the device to do.
enum class AudioCommand { Play, PlayOneShot, Stop, Pause, UnPause };

// One recorded request, with the values it was made with. `volume` is the
// source volume times the one-shot scale (not the listener volume).
struct AudioRecord {
  int frame = 0;
  float time = 0.f;  // unscaled
  AudioCommand command = AudioCommand::Play;
  std::string clip;
  std::string source;  // the source's object name
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  float delay = 0.f;
};

// The headless sound device: it plays nothing, but keeps voices so that
// sources report whether they play, and records every request. Voices
// advance in unscaled time at their pitch and stop at the clip's end unless
// they loop; a listener pause holds them.
class AudioDevice {
 public:
  struct Voice {
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    bool oneShot = false;
    bool loop = false;
    bool paused = false;
    float volume = 1.f;
    float pitch = 1.f;
    float delay = 0.f;   // seconds before it starts
    float position = 0.f;  // seconds into the clip
  };

  static void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volume, float delay);
  static void StopSource(AudioSource& source);
  static void PauseSource(AudioSource& source, bool paused);
  // True while the source has a voice that is not paused (its clip or a one-shot).
  static bool IsPlaying(const AudioSource& source);
  // True while the source has any voice, paused or not.
  static bool HasVoice(const AudioSource& source);
  // Seconds into the source's own clip (0 when it has none playing).
  static float SourceTime(const AudioSource& source);

  static const std::vector<AudioRecord>& records();
  // How many Play / PlayOneShot requests named this clip.
  static int PlayCount(const std::string& clip);
  static void ClearRecords();
  static const std::vector<Voice>& voices();

  // Advances the voices by one frame.
  static void Advance(float unscaledDt);
  static void Reset();

  static void Record(AudioCommand command, const AudioSource& source, const AudioClip* clip, float volume, float delay);
};

}  // namespace engine
