/*
 * Holds a table and entry key with variables already formatted as text, and fills them into the
 * string that Localization returns for the selected locale.
 */
#include "engine/localization/LocalizedString.h"

#include "engine/core/Invariant.h"
#include "engine/localization/Localization.h"

namespace engine {

void LocalizedString::SetReference(std::string table, std::string entry) {
  table_ = std::move(table);
  entry_ = std::move(entry);
}

void LocalizedString::SetVariable(const std::string& name, std::string value) { variables_[name] = std::move(value); }

void LocalizedString::SetVariable(const std::string& name, long long value) {
  variables_[name] = Invariant::FormatInt(value);
}

void LocalizedString::SetVariable(const std::string& name, double value, int decimals) {
  variables_[name] = Invariant::Format(value, decimals);
}

std::string LocalizedString::GetLocalizedString() const {
  if (IsEmpty()) return {};
  return FillVariables(Localization::GetLocalizedString(table_, entry_), variables_);
}

// Makes one pass from left to right and never rescans an inserted value, so braces inside a
// variable's value come out as they are.
std::string LocalizedString::FillVariables(std::string_view text, const std::map<std::string, std::string>& variables) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      const size_t close = text.find('}', i + 1);
      if (close != std::string_view::npos) {
        std::string_view inside = text.substr(i + 1, close - i - 1);
        // The name ends at the first ':'. With LevelNumber set to "7", "Level {LevelNumber:0}" has
        // the inside "LevelNumber:0", the name "LevelNumber" and the result "Level 7".
        const std::string name(inside.substr(0, inside.find(':')));
        if (auto it = variables.find(name); it != variables.end()) {
          out += it->second;
          i = close + 1;
          continue;
        }
      }
    }
    // An unknown name or unclosed brace gets here with only its '{' copied; the scan then goes on
    // inside it.
    out += c;
    ++i;
  }
  return out;
}

}  // namespace engine
