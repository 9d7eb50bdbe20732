#include "platform/Journal.h"

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "platform/JournalEntry.h"
#include "platform/Support.h"

namespace platform {
namespace {
struct JournalState {
  std::vector<JournalEntry> lines;
  bool keep = true;
  std::string fileName;
  std::unique_ptr<std::ofstream> file;
};

JournalState& State() {
  static JournalState s;
  return s;
}

// Game text may hold anything; a bad UTF-8 byte must not lose the line.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

bool Holds(const nlohmann::json& args, const nlohmann::json& pattern) {
  if (!pattern.is_object()) return true;
  for (auto it = pattern.begin(); it != pattern.end(); ++it) {
    auto found = args.find(it.key());
    if (found == args.end() || *found != it.value()) return false;
  }
  return true;
}

bool Matches(const JournalEntry& e, std::string_view service, std::string_view call, const nlohmann::json& args) {
  return e.service == service && e.call == call && Holds(e.args, args);
}
}  // namespace

std::string JournalEntry::Line() const {
  std::string out = "{\"frame\":" + std::to_string(frame);
  out += ",\"time\":" + Dump(time);
  out += ",\"service\":" + Dump(service);
  out += ",\"call\":" + Dump(call);
  out += ",\"args\":" + Dump(args.is_null() ? nlohmann::json::object() : args);
  out += "}";
  return out;
}

void Journal::Append(std::string service, std::string call) {
  Append(std::move(service), std::move(call), nlohmann::json::object());
}

void Journal::Append(std::string service, std::string call, nlohmann::json args) {
  detail::EnsureHooked();
  auto& s = State();
  if (!s.keep && !s.file) return;
  JournalEntry e{engine::Time::frameCount(), engine::Time::timeAsDouble(), std::move(service), std::move(call),
                 args.is_null() ? nlohmann::json::object() : std::move(args)};
  if (s.file) {
    *s.file << e.Line() << '\n';
    s.file->flush();
  }
  if (s.keep) s.lines.push_back(std::move(e));
}

void Journal::SetKeepInMemory(bool keep) {
  auto& s = State();
  s.keep = keep;
  if (!keep) std::vector<JournalEntry>().swap(s.lines);
}

bool Journal::KeepsInMemory() { return State().keep; }

void Journal::AppendQuery(std::string service, std::string call) {
  AppendQuery(std::move(service), std::move(call), nlohmann::json::object());
}

void Journal::AppendQuery(std::string service, std::string call, nlohmann::json args) {
  if (!engine::Settings::GetBool("platform.journal.queries", true)) return;
  Append(std::move(service), std::move(call), std::move(args));
}

const std::vector<JournalEntry>& Journal::Lines() { return State().lines; }

int Journal::Count(std::string_view service, std::string_view call) {
  int n = 0;
  for (const auto& e : State().lines)
    if (e.service == service && e.call == call) ++n;
  return n;
}

int Journal::Count(std::string_view service) {
  int n = 0;
  for (const auto& e : State().lines)
    if (e.service == service) ++n;
  return n;
}

const JournalEntry* Journal::Find(std::string_view service, std::string_view call) {
  return Find(service, call, nlohmann::json::object());
}

const JournalEntry* Journal::Find(std::string_view service, std::string_view call, const nlohmann::json& args) {
  for (const auto& e : State().lines)
    if (Matches(e, service, call, args)) return &e;
  return nullptr;
}

std::vector<const JournalEntry*> Journal::FindAll(std::string_view service, std::string_view call) {
  return FindAll(service, call, nlohmann::json::object());
}

std::vector<const JournalEntry*> Journal::FindAll(std::string_view service, std::string_view call,
                                                  const nlohmann::json& args) {
  std::vector<const JournalEntry*> out;
  for (const auto& e : State().lines)
    if (Matches(e, service, call, args)) out.push_back(&e);
  return out;
}

int Journal::IndexOf(std::string_view service, std::string_view call) {
  return IndexOf(service, call, nlohmann::json::object());
}

int Journal::IndexOf(std::string_view service, std::string_view call, const nlohmann::json& args, std::size_t from) {
  const auto& lines = State().lines;
  for (std::size_t i = from; i < lines.size(); ++i)
    if (Matches(lines[i], service, call, args)) return static_cast<int>(i);
  return -1;
}

void Journal::Clear() { State().lines.clear(); }

bool Journal::WriteTo(const std::string& path) {
  std::string text;
  for (const auto& e : State().lines) text += e.Line() + '\n';
  return engine::Files::WriteAtomic(path, text);
}

bool Journal::SetFile(const std::string& path) {
  auto& s = State();
  s.file.reset();
  s.fileName.clear();
  if (path.empty()) return true;
  auto f = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!*f) {
    engine::Log::Error("Journal: cannot write " + path);
    return false;
  }
  for (const auto& e : s.lines) *f << e.Line() << '\n';
  f->flush();
  s.file = std::move(f);
  s.fileName = path;
  return true;
}

const std::string& Journal::File() { return State().fileName; }

void Journal::Reset() {
  auto& s = State();
  s.lines.clear();
  s.keep = true;
  s.file.reset();
  s.fileName.clear();
}

}  // namespace platform
