#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Run settings: one JSON file plus overrides from tests and the command line.
// Values are looked up by dotted key ("audio.volume" is member "volume" of
// object "audio"); the default is given at each call site, so a key missing
// from the file simply keeps the compiled-in value. Overrides win over the file
// whichever came first. A value of the wrong type is logged as an error naming
// the key and the default is used.
class Settings {
 public:
  // Replaces the file layer. Throws ContentError naming the file when it is
  // missing, unreadable, too big, not one valid JSON document or not an
  // object; the old values stay then.
  static void LoadFile(const std::string& path);
  // The file LoadFile read; empty when there is none.
  static const std::string& FileName();
  // Drops the file and every override.
  static void Reset();

  static std::string GetString(std::string_view key, std::string_view def);
  static int GetInt(std::string_view key, int def);
  static float GetFloat(std::string_view key, float def);
  static bool GetBool(std::string_view key, bool def);
  // For values with a sound range [min, max]: one outside it is logged as an
  // error naming the key, where it came from, the value and the range, and
  // the nearest bound is used (a quality of 99 is the best there is).
  static int GetInt(std::string_view key, int def, int min, int max);
  static float GetFloat(std::string_view key, float def, float min, float max);

  // Overrides one value; a null value removes the override.
  static void Set(std::string_view key, nlohmann::json value);
  // The same for plain values, so callers need not see the full JSON type.
  static void Set(std::string_view key, std::nullptr_t);
  static void Set(std::string_view key, bool value);
  static void Set(std::string_view key, int value);
  static void Set(std::string_view key, double value);
  static void Set(std::string_view key, const char* value);
  static void Set(std::string_view key, std::string_view value);
  static void Set(std::string_view key, const std::string& value);
  static bool Has(std::string_view key);
};

}  // namespace engine
