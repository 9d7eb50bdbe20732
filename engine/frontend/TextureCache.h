#pragma once
#include <cstdint>
#include <unordered_map>

namespace engine {
class Texture;
}

namespace engine::frontend {

// GL copies of the textures that carry pixels (Texture2D), uploaded again
// when their pixels are applied anew. Textures known by name only have no
// pixels here and read as none. Copies unused for a while are dropped.
class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL texture for `t`, or 0 when it has no pixels to draw.
  unsigned Get(const Texture* t);
  // A 1 × 1 white texture: what untextured quads sample.
  unsigned white() const { return white_; }
  // Once per frame: forgets copies no frame has used for a while.
  void EndFrame();

 private:
  struct Entry {
    unsigned gl = 0;
    uint64_t version = 0;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<uint64_t, Entry> entries_;
  uint64_t frame_ = 0;
  unsigned white_ = 0;
};

}  // namespace engine::frontend
