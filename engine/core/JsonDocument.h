#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The one way a JSON document is read, by every loader (settings, stand-in
// state, content). The text must be exactly one document: a NUL byte (which
// the JSON library would take for the end of the input) or anything but
// white space after the document is refused, as is a file bigger than the
// limit, before it is read. Every error is a ContentError (JsonReader.h)
// that names the file, and the field when the fault sits inside one:
//   settings.json: invalid JSON at line 3, column 14 in field 'screen.width': number overflow parsing '1e999'
class JsonDocument {
 public:
  // Settings and state files are small; anything bigger is not one of them.
  static constexpr std::size_t kMaxBytes = 16u << 20;

  // Parses `text`, which came from `file` (named in errors).
  static nlohmann::json Parse(std::string_view text, const std::string& file);
  // Reads and parses the file at `path`; missing, unreadable, too big and
  // malformed files all throw.
  static nlohmann::json Read(const std::string& path, std::size_t maxBytes = kMaxBytes);
};

}  // namespace engine
