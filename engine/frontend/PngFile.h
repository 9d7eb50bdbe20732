#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::frontend {

// 8-bit RGBA PNG files through libpng, rows top first.
class PngFile {
 public:
  struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
  };
  // Written to a temporary file beside `path`, then renamed over it. False
  // with the reason, naming the file, in `error`.
  static bool Write(const std::string& path, const Image& image, std::string& error);
  static bool Read(const std::string& path, Image& out, std::string& error);
};

}  // namespace engine::frontend
