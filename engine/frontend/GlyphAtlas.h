#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::frontend {

// Glyphs of one font rasterised by FreeType on first use into a single
// alpha texture. The font is the first of the Debian fonts it knows that is
// installed; without one, text is not drawn and the log says which files
// were looked for.
class GlyphAtlas {
 public:
  struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the atlas
    float width = 0, height = 0;          // bitmap size, atlas pixels
    float bearingX = 0, bearingY = 0;     // from the pen on the baseline to the bitmap's top-left
    float advance = 0;
    bool valid = false;
  };

  // Rasterised at this many pixels per em; quads scale from it.
  static constexpr int kPixelSize = 48;
  static constexpr int kAtlasSize = 1024;
  // Noto Sans, then DejaVu Sans.
  static const std::vector<std::string>& FontCandidates();

  // `file` (face `faceIndex` of it) first, when given: a text's own font.
  explicit GlyphAtlas(const std::string& file = "", int faceIndex = 0);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  bool hasFont() const { return face_ != nullptr; }
  const std::string& fontPath() const { return fontPath_; }
  // Rasterises on first use; an invalid glyph for what the font lacks or
  // when the atlas is full.
  const Glyph& Get(char32_t c);
  unsigned texture() const { return texture_; }

 private:
  void* library_ = nullptr;  // FT_Library
  void* face_ = nullptr;     // FT_Face
  std::string fontPath_;
  unsigned texture_ = 0;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine::frontend
