#pragma once
#include <string>

// The game's design events, sent through the publisher's SDK in a fixed
// layout of ten text fields. So far the show-screen event.
class AllDesignEvent {
 public:
  static void ShowScreenEvent(const std::string& eventName, int count);
};
