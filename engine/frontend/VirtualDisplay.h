#pragma once
#include <string>

#include <sys/types.h>

namespace engine::frontend {

// A display to open windows on without a screen (tests, benchmarks): starts
// Xvfb on a free display number and points this process's DISPLAY at it;
// stops it and restores DISPLAY when destroyed. Where Xvfb is not
// installed, an existing DISPLAY is used as it is.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(int width = 1280, int height = 720);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool available() const { return !name_.empty(); }
  // ":N" of the display windows open on.
  const std::string& name() const { return name_; }
  // Why there is none, when there is none.
  const std::string& error() const { return error_; }
  bool ownServer() const { return pid_ > 0; }

 private:
  bool Start(const std::string& xvfb, int width, int height);

  pid_t pid_ = -1;
  std::string name_;
  std::string error_;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
};

}  // namespace engine::frontend
