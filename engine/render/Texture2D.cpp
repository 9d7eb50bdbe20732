/*
 * Keeps a staged pixel buffer for reads and writes, and a second one that Apply() fills with a
 * full copy. Until the first Apply() the applied buffer is empty and the version is 0.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"

namespace engine {

// The base clamps negative sizes before pixels_ is sized from them: -5 by 4 becomes 0 by 4, with
// no pixels.
Texture2D::Texture2D(std::string name, int width, int height)
    : Texture(std::move(name), width < 0 ? 0 : width, height < 0 ? 0 : height),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::white()) {}

std::shared_ptr<Texture2D> Texture2D::Create(std::string name, int width, int height) {
  return std::make_shared<Texture2D>(std::move(name), width, height);
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Rows are contiguous: at width 4, pixel (1, 2) is at index 9.
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Error("Texture2D " + name() + ": SetPixels with " + std::to_string(pixels.size()) + " pixels, expected " +
               std::to_string(pixels_.size()));
    return;
  }
  pixels_ = pixels;
}

void Texture2D::Apply() {
  applied_ = pixels_;
  ++version_;
}

}  // namespace engine
