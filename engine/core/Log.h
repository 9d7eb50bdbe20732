#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine log: info, warning and error lines through spdlog. Every line is
// also kept in memory so tests can check the messages the game must write.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines written since the last Clear (capped, oldest dropped first).
  static const std::vector<LogLine>& Lines();
  static bool Contains(std::string_view fragment);
  static bool Contains(LogLevel level, std::string_view fragment);
  static int Count(std::string_view fragment);
  static void Clear();

  // Silences the console sink (lines are still kept); tests and autoplay use it.
  static void SetConsole(bool on);
};

}  // namespace engine
