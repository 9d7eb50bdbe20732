#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ear of the scene, and the global volume and pause switch.
class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float v);  // clamped to 0..1
  // While paused no sound advances and new ones start paused.
  static bool pause();
  static void SetPause(bool on);
  static void Reset();
};

}  // namespace engine
