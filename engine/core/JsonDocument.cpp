#include "engine/core/JsonDocument.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"

namespace engine {
namespace {
using json = nlohmann::json;

// Builds the document from the parser's events, keeping the path of the value
// being read so that an error can name its field.
class Builder {
 public:
  json root;
  bool complete = false;  // the top-level value has been read whole
  // Set by parse_error.
  std::size_t errorAt = 0;
  std::string reason;
  std::string field;
  bool afterDocument = false;

  bool null() { return Value(nullptr); }
  bool boolean(bool v) { return Value(v); }
  bool number_integer(json::number_integer_t v) { return Value(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Value(v); }
  bool number_float(json::number_float_t v, const json::string_t&) { return Value(v); }
  bool string(json::string_t& v) { return Value(std::move(v)); }
  bool binary(json::binary_t& v) { return Value(json::binary(std::move(v))); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool key(json::string_t& k) {
    open_.back().key = std::move(k);
    open_.back().inValue = true;
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    errorAt = position;
    reason = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 9: syntax error..."
    if (reason.starts_with("[json.exception.")) reason.erase(0, std::min(reason.size(), reason.find("] ") + 2));
    if (reason.starts_with("parse error at ")) {
      if (auto colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
    }
    afterDocument = complete;
    field = Field();
    return false;
  }

 private:
  struct Level {
    json* node;
    std::string key;       // objects: the member being read
    bool inValue = false;  // objects: its key was read, its value not yet whole
  };

  // Where the next value goes.
  json* Slot() {
    if (open_.empty()) return &root;
    Level& top = open_.back();
    if (top.node->is_array()) {
      top.node->push_back(nullptr);
      return &top.node->back();
    }
    return &(*top.node)[top.key];
  }
  void Done() {
    if (open_.empty())
      complete = true;
    else
      open_.back().inValue = false;
  }
  bool Value(json v) {
    *Slot() = std::move(v);
    Done();
    return true;
  }
  bool Open(json container) {
    json* slot = Slot();
    *slot = std::move(container);
    open_.push_back(Level{slot, {}, false});
    return true;
  }
  bool Close() {
    open_.pop_back();
    Done();
    return true;
  }

  // "runners[2].color": the value being read when the error came. Only the
  // outer levels of a deep one: a hostile file may nest a million arrays.
  std::string Field() const {
    constexpr std::size_t kShownLevels = 32;
    std::string path;
    for (std::size_t i = 0; i < open_.size(); ++i) {
      if (i == kShownLevels) return path + "...";
      const Level& l = open_[i];
      if (l.node->is_array()) {
        // An open child has its slot already; a failing scalar does not.
        const std::size_t index = l.node->size() - (i + 1 < open_.size() ? 1 : 0);
        path += "[" + std::to_string(index) + "]";
      } else if (l.inValue) {
        if (!path.empty()) path += ".";
        path += l.key;
      } else {
        break;
      }
    }
    return path;
  }

  std::vector<Level> open_;
};

// 1-based line and column of byte `at` of `text`.
std::string Where(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  const auto head = text.substr(0, at);
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(head.begin(), head.end(), '\n'));
  const std::size_t lineStart = head.rfind('\n') == std::string_view::npos ? 0 : head.rfind('\n') + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}
}  // namespace

json JsonDocument::Parse(std::string_view text, const std::string& file) {
  const std::string invalid = file + ": invalid JSON at ";
  // No JSON text holds a raw NUL, not even inside a string.
  if (auto nul = text.find('\0'); nul != std::string_view::npos)
    throw ContentError(invalid + Where(text, nul) + ": a NUL byte");
  Builder builder;
  if (json::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.root);
  // The parser reports the byte after the one it stopped at.
  const std::string where = Where(text, builder.errorAt > 0 ? builder.errorAt - 1 : 0);
  if (builder.afterDocument) throw ContentError(invalid + where + ": more after the end of the document");
  std::string msg = invalid + where;
  if (!builder.field.empty()) msg += " in field '" + builder.field + "'";
  throw ContentError(msg + ": " + builder.reason);
}

json JsonDocument::Read(const std::string& path, std::size_t maxBytes) {
  auto read = Files::Read(path, maxBytes);
  if (!read.ok()) throw ContentError(path + ": " + read.error);
  return Parse(read.bytes, path);
}

}  // namespace engine
