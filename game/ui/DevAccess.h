#pragma once
#include <string_view>

// Who may open the developer screen. A release build ships no pass phrase:
// the screen is reachable only in a developer build (FEN_DEV_BUILD) or when
// the run's settings file names one ("developer.passPhrase", 10 or more
// letters, digits, '_' or '-'). Without either, nothing typed opens it.
class DevAccess {
 public:
  static constexpr const char* kPassPhraseKey = "developer.passPhrase";
  static constexpr std::size_t kMinPassPhraseLength = 10;

  // Built with FEN_DEV_BUILD.
  static bool DeveloperBuild();
  // A valid pass phrase is configured; a malformed one is logged naming the
  // key and counts as none.
  static bool PassPhraseConfigured();
  // The typed text is the configured pass phrase: digests compared in
  // constant time, so neither the phrase nor its length leaks through timing.
  static bool Matches(std::string_view typed);
  // The developer screen may open in this run once the flag "IsDebug" is on
  // (a developer build opens it without the flag).
  static bool ScreenAllowed(bool isDebugFlag);
};
