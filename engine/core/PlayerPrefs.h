#pragma once
#include <climits>
#include <string>
#include <string_view>

namespace engine {

// The player's preference store: int, float and string values by key.
//
// Values live in memory; reads never touch the disk. Once Open has been called
// every change is written to a SQLite file (WAL journal), all changes of one
// frame in one transaction at EndOfFrame, so a process killed between frames
// loses nothing written before the last EndOfFrame. Without Open the store is
// in memory only.
//
// A key holds one typed value: setting a float over an int replaces it, and
// reading a key as another type than it holds gives the default (HasKey is
// true for any type). A NaN float is stored as no value and reads back as the
// default after a restart. An integer the file holds beyond the int range
// (written by something else) reads as the default through GetInt.
//
// Checked reads are for values read back from the store that the caller can
// use only within a range. A stored value outside it, of another type, or of
// no usable kind (no value, a blob) reads as the nearest bound or the default
// and is logged as a warning naming the key and the file, once until the key
// is written again. Nothing is written back: the file keeps what it holds.
//
// A store that cannot be used for now (no permission, read-only, in use by
// another process) is logged as an error and left as it is: the run keeps its
// preferences in memory only, and the next Open reads the file again. A store
// that cannot be read (not a database, damaged, wrong schema) is logged as an
// error, moved aside as <file>.damaged-<n> and replaced by an empty one. An
// empty (0-byte) file is taken as a new store, with a warning.
// Main thread only.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int def = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float def = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetString(std::string_view key, std::string_view value);
  // What a checked read makes of an int beyond one end of its range.
  enum class Outside { Nearest, Default };
  // The ints a checked read accepts.
  struct IntRange {
    int min = INT_MIN;
    int max = INT_MAX;
    Outside below = Outside::Nearest;
    Outside above = Outside::Nearest;
  };
  static int GetCheckedInt(std::string_view key, int def, const IntRange& range);
  // Checked only for its type: anything but a string reads as `def`.
  static std::string GetCheckedString(std::string_view key, std::string_view def = "");

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes pending changes now instead of at the end of the frame.
  static void Save();

  // Loads the whole store from `file` (created if missing, with its folder),
  // replacing what is in memory. An open store is closed first.
  static void Open(const std::string& file);
  // Called by the frame loop at the end of every frame: writes the frame's
  // changes in one transaction, if there were any.
  static void EndOfFrame();
  // Writes pending changes, closes the file and empties the store.
  static void Close();
  static bool IsOpen();
};

}  // namespace engine
