/*
 * Rasterises characters with FreeType as they are first asked for and packs their coverage into
 * one GL texture. The constructor makes the texture and then opens the first font that works; Get
 * fills a cache entry, finds a place on the current shelf, uploads the bitmap and stores its
 * texture coordinates. Without a font the texture still exists and Get hands out invalid glyphs.
 * Construction, Get and destruction need a current GL context.
 */
#include "engine/frontend/GlyphAtlas.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

namespace engine::frontend {

const std::vector<std::string>& GlyphAtlas::FontCandidates() {
  static const std::vector<std::string> paths = {
      "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
      "/usr/share/fonts/opentype/noto/NotoSans-Regular.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  return paths;
}

GlyphAtlas::GlyphAtlas(const std::string& file, int faceIndex) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Zeros keep the gaps between glyphs fully transparent.
  const std::vector<unsigned char> empty(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampled as white with the coverage as alpha, like any other UI texture.
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);

  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    Log::Warning("Text: FreeType did not start; texts are not drawn");
    return;
  }
  library_ = lib;
  std::string tried;
  std::vector<std::pair<std::string, int>> paths;
  // The face index belongs to the given file; the fallbacks use face 0.
  if (!file.empty()) paths.emplace_back(file, faceIndex);
  for (const std::string& path : FontCandidates()) paths.emplace_back(path, 0);
  for (const auto& [path, index] : paths) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
      tried += (tried.empty() ? "" : ", ") + path;
      continue;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), index, &face) == 0) {
      FT_Set_Pixel_Sizes(face, 0, kPixelSize);
      face_ = face;
      fontPath_ = path;
      return;
    }
    tried += (tried.empty() ? "" : ", ") + path + " (unreadable)";
  }
  Log::Warning("Text: no font found (looked for " + tried + "); texts are not drawn");
}

GlyphAtlas::~GlyphAtlas() {
  // The face goes before the library that owns it.
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
  glDeleteTextures(1, &texture_);
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t c) {
  auto [it, fresh] = glyphs_.try_emplace(c);
  Glyph& g = it->second;
  // The entry exists before rasterising, so a character that fails stays invalid and is not tried
  // again.
  if (!fresh || !face_) return g;
  auto face = static_cast<FT_Face>(face_);
  if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return g;
  const FT_GlyphSlot slot = face->glyph;
  const int w = static_cast<int>(slot->bitmap.width), h = static_cast<int>(slot->bitmap.rows);
  // FreeType advances are in 1/64 pixel: 1664 becomes 26.
  g.advance = static_cast<float>(slot->advance.x) / 64.f;
  g.bearingX = static_cast<float>(slot->bitmap_left);
  g.bearingY = static_cast<float>(slot->bitmap_top);
  g.width = static_cast<float>(w);
  g.height = static_cast<float>(h);
  if (w == 0 || h == 0) {
    g.valid = true;  // a space: advance only
    return g;
  }
  // Shelves left to right, top to bottom, a pixel apart so filtering never bleeds.
  if (penX_ + w + 1 > kAtlasSize) {
    // With the pen at 1000, a 30 pixel glyph needs 1031 of 1024 columns, so a new shelf starts
    // below the tallest glyph of this one.
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  // Full: the glyph keeps its advance but stays invalid. No room is taken, so a smaller one may
  // still fit.
  if (penY_ + h + 1 > kAtlasSize) return g;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Bitmap rows may be padded; at one byte a pixel the pitch is the row length.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, slot->bitmap.pitch);
  glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, slot->bitmap.buffer);
  // Back to the default, or later uploads elsewhere would read with this pitch.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  const float s = static_cast<float>(kAtlasSize);
  // Bitmap rows run top down: v0 is the glyph's top.
  g.u0 = static_cast<float>(penX_) / s;
  g.v0 = static_cast<float>(penY_) / s;
  g.u1 = static_cast<float>(penX_ + w) / s;
  g.v1 = static_cast<float>(penY_ + h) / s;
  g.valid = true;
  penX_ += w + 1;
  rowHeight_ = std::max(rowHeight_, h);
  return g;
}

}  // namespace engine::frontend
