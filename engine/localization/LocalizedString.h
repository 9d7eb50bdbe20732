#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine {

// A reference to one entry of a string table, with named variables that fill
// "{Name}" in the text ("Level {LevelNumber}"). Numbers are written in the
// invariant form. "{{" and "}}" give literal braces; an unknown name, or a
// "{Name:format}" format part, is left as written / ignored respectively.
class LocalizedString {
 public:
  LocalizedString() = default;
  LocalizedString(std::string table, std::string entry) : table_(std::move(table)), entry_(std::move(entry)) {}

  const std::string& table() const { return table_; }
  const std::string& entry() const { return entry_; }
  void SetReference(std::string table, std::string entry);
  bool IsEmpty() const { return table_.empty() || entry_.empty(); }

  void SetVariable(const std::string& name, std::string value);
  void SetVariable(const std::string& name, const char* value) { SetVariable(name, std::string(value)); }
  void SetVariable(const std::string& name, int value) { SetVariable(name, static_cast<long long>(value)); }
  void SetVariable(const std::string& name, long long value);
  void SetVariable(const std::string& name, double value, int decimals = 2);
  bool HasVariable(const std::string& name) const { return variables_.count(name) != 0; }
  void RemoveVariable(const std::string& name) { variables_.erase(name); }
  void ClearVariables() { variables_.clear(); }

  // The text in the selected locale with the variables filled in.
  std::string GetLocalizedString() const;

  static std::string FillVariables(std::string_view text, const std::map<std::string, std::string>& variables);

 private:
  std::string table_;
  std::string entry_;
  std::map<std::string, std::string> variables_;
};

}  // namespace engine
