/*
 * Writes and reads whole RGBA images with libpng's simplified API. Both report failure as false
 * with a message that names the file, and a write leaves an existing file at the path untouched
 * until the new one is complete.
 */
#include "engine/frontend/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <png.h>

namespace engine::frontend {
bool PngFile::Write(const std::string& path, const Image& image, std::string& error) {
  // The size is checked in size_t, so a large image does not overflow int; 3 by 2 pixels need 24
  // bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    error = "cannot write " + path + ": the image is empty or its pixels do not match its size";
    return false;
  }
  const std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_write_to_stdio(&png, f, 0, image.rgba.data(), 0, nullptr) != 0;
  // Closing flushes the last buffered bytes, so a full disk may show up only here.
  const bool closed = std::fclose(f) == 0;
  std::error_code ec;
  if (!ok || !closed) {
    error = "cannot write " + path + ": " + (ok ? std::string(std::strerror(errno)) : std::string(png.message));
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is taken before the clean-up reuses ec.
    error = "cannot write " + path + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

bool PngFile::Read(const std::string& path, Image& out, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = "cannot read " + path + ": " + png.message;
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  // From here on a failed read leaves out changed.
  out.width = static_cast<int>(png.width);
  out.height = static_cast<int>(png.height);
  // The size follows from the format set above: four bytes a pixel.
  out.rgba.assign(PNG_IMAGE_SIZE(png), 0);
  if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) {
    error = "cannot read " + path + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  return true;
}

}  // namespace engine::frontend
