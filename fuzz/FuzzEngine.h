#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The engine as a fuzz target runs it: booted once per process, headless,
// with a data folder of its own under the temporary folder that goes away
// when the process exits normally. Loaders that read from the persistent
// data folder read from there.
class FuzzEngine {
 public:
  // Boots the engine on the first call; later calls only return the folder.
  static const std::string& DataDir();
  // An empty folder `name` under the data folder (emptied if it was there).
  static std::string FreshFolder(const std::string& name);
  // Writes the input as the whole file `path`.
  static void WriteFile(const std::string& path, std::string_view bytes);
  // Drops the log lines an input left, so memory stays flat and libFuzzer's
  // leak check (run when an input frees less than it allocates) stays quiet.
  static void Forget();
  static std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
  }
};

}  // namespace fuzz
