#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

// A sound by name: what a front end loads and plays, and its length.
class AudioClip : public Object {
 public:
  explicit AudioClip(std::string name, float length = 1.f) : length(length) { SetName(std::move(name)); }
  static std::shared_ptr<AudioClip> Create(std::string name, float length = 1.f) {
    return std::make_shared<AudioClip>(std::move(name), length);
  }

  float length;  // seconds at pitch 1
  int frequency = 44100;
  int channels = 2;
};

}  // namespace engine
