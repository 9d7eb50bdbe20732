/*
 * Keeps recent log lines in memory and also prints them to stderr through spdlog while the console
 * is on. The level functions all go through Write, and the queries search the stored lines, so
 * they work with the console off too.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {
constexpr size_t kMaxKept = 20000;

struct LogState {
  std::vector<LogLine> lines;
  bool console = true;
  std::shared_ptr<spdlog::logger> logger;
};

// The logger is made once, on first use; spdlog throws if the same name is registered twice.
LogState& State() {
  static LogState s;
  if (!s.logger) {
    s.logger = spdlog::stderr_color_mt("fennoclide");
    s.logger->set_pattern("[%l] %v");
  }
  return s;
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  // At 20000 lines the oldest 10000 go in one step, so the costly shift is rare. Queries no longer
  // see them.
  if (s.lines.size() >= kMaxKept) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKept / 2);
  s.lines.push_back({level, std::string(text)});
  if (!s.console) return;
  // The text is passed as an argument, so braces in it are not read as format fields.
  switch (level) {
    case LogLevel::Info: s.logger->info("{}", text); break;
    case LogLevel::Warning: s.logger->warn("{}", text); break;
    case LogLevel::Error: s.logger->error("{}", text); break;
  }
}

// This is the live list: a later Write or Clear can invalidate iterators and references into it.
const std::vector<LogLine>& Log::Lines() { return State().lines; }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

bool Log::Contains(LogLevel level, std::string_view fragment) {
  for (auto& l : State().lines)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int Log::Count(std::string_view fragment) {
  int n = 0;
  for (auto& l : State().lines)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

void Log::Clear() { State().lines.clear(); }
void Log::SetConsole(bool on) { State().console = on; }

}  // namespace engine
