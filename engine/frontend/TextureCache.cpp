/*
 * Copies texture pixels into GL on demand, one copy per instance ID, and deletes copies that go
 * unrequested. Get uploads when the stored version differs and stamps the entry with the frame
 * counter; EndFrame advances that counter and evicts by the stamp's age.
 */
#include "engine/frontend/TextureCache.h"

#include <algorithm>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/Texture2D.h"

namespace engine::frontend {
namespace {

constexpr uint64_t kUnusedFrames = 600;

// Clamps, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

void Upload(unsigned gl, const Texture2D& t) {
  std::vector<uint8_t> rgba;
  rgba.reserve(t.appliedPixels().size() * 4);
  for (const Color& c : t.appliedPixels()) rgba.insert(rgba.end(), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
  glBindTexture(GL_TEXTURE_2D, gl);
  // Pixels run row by row from the bottom, as GL's rows do.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL's default minifying filter wants mipmaps and only level 0 is uploaded, so without this the
  // texture would be incomplete.
  const GLint filter = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const GLint wrap = t.wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE
                     : t.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT
                                                             : GL_MIRRORED_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

TextureCache::TextureCache() {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const uint8_t px[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
  for (auto& [id, e] : entries_) glDeleteTextures(1, &e.gl);
  glDeleteTextures(1, &white_);
}

unsigned TextureCache::Get(const Texture* t) {
  const auto* t2 = dynamic_cast<const Texture2D*>(t);
  // A new entry starts at version 0, so a texture at version 0 would pass for already uploaded; it
  // is turned away before an entry is made.
  if (!t2 || t2->version() == 0 || t2->width() <= 0 || t2->height() <= 0) return 0;
  // Upload has GL read width × height texels, so a shorter buffer would be read past its end.
  if (t2->appliedPixels().size() != static_cast<size_t>(t2->width()) * static_cast<size_t>(t2->height())) return 0;
  Entry& e = entries_[t2->GetInstanceID()];
  if (!e.gl) glGenTextures(1, &e.gl);
  if (e.version != t2->version()) {
    Upload(e.gl, *t2);
    e.version = t2->version();
  }
  e.lastUsed = frame_;
  return e.gl;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A copy last used at frame 10 stays while the counter reads 610 and goes at 611.
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      glDeleteTextures(1, &it->second.gl);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::frontend
