#pragma once
#include <string>

namespace engine {

enum class GraphicsDeviceType { Null, OpenGLES2, OpenGLES3, OpenGLCore, Vulkan, Metal, Direct3D11 };

// Facts about the device the game adapts to (render tier, memory). Each
// value comes from the settings, so a run can pose as a given device:
// "system.memoryMB", "system.graphicsApi" (a GraphicsDeviceType name such as
// "OpenGLES3", or "OpenGL ES 3"), "system.graphicsDevice",
// "system.graphicsMemoryMB", "system.processorCount", "system.deviceModel",
// "system.os".
class SystemInfo {
 public:
  static int systemMemorySize();  // MB
  static GraphicsDeviceType graphicsDeviceType();
  static std::string graphicsDeviceName();
  static std::string graphicsDeviceVersion();
  static int graphicsMemorySize();  // MB
  static int processorCount();
  static std::string deviceModel();
  static std::string operatingSystem();

  // "OpenGLES3", "OpenGL ES 3" and the like (case and spaces ignored); an
  // unknown name gives Null.
  static GraphicsDeviceType ParseGraphicsDeviceType(const std::string& name);
  static std::string GraphicsDeviceTypeName(GraphicsDeviceType t);
};

}  // namespace engine
