/*
 * Abstract interface through which design and progression events are reported, independent of the
 * SDK behind it.
 */
#pragma once
#include <string>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };

// The game-analytics SDK: design and progression events.
class GameAnalyticsSdk {
 public:
  virtual ~GameAnalyticsSdk() = default;

  virtual void Initialize() = 0;
  virtual void NewDesignEvent(const std::string& eventId) = 0;
  virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
  // Default arguments follow the static type of the call, so an override cannot change them for
  // callers using this interface.
  virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                   const std::string& progression02 = "", const std::string& progression03 = "") = 0;
};

}  // namespace platform
