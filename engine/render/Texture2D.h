#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture with CPU-side pixels (runtime gradients, test images). Pixel
// writes are staged; Apply() publishes them (version() counts applies).
class Texture2D : public Texture {
 public:
  Texture2D(std::string name, int width, int height);
  static std::shared_ptr<Texture2D> Create(std::string name, int width, int height);

  // Out-of-range coordinates are ignored (set) or read as clear (get).
  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  // Row by row from the bottom; a list of the wrong length is logged and ignored.
  void SetPixels(const std::vector<Color>& pixels);
  const std::vector<Color>& GetPixels() const { return pixels_; }
  void Apply();
  // Applied pixels, as a front end would have them.
  const std::vector<Color>& appliedPixels() const { return applied_; }
  uint64_t version() const { return version_; }

 private:
  std::vector<Color> pixels_;
  std::vector<Color> applied_;
  uint64_t version_ = 0;
};

}  // namespace engine
