#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// One face of a font file, opened with FreeType and shaped through
// HarfBuzz. Metrics are fractions of the em, so any text size scales them.
class FontFace {
 public:
  // Null, with a warning naming the file, when it is missing or not a font
  // (or has no face at `faceIndex`, for a collection such as a .ttc).
  static std::shared_ptr<FontFace> Load(const std::string& path, int faceIndex = 0);
  // Load, once per file and face for the whole process; a file that failed
  // is tried again on the next call.
  static std::shared_ptr<FontFace> Shared(const std::string& path, int faceIndex = 0);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& path() const { return path_; }
  int faceIndex() const { return faceIndex_; }
  const std::string& familyName() const { return family_; }
  bool HasGlyph(char32_t c) const;
  // Unhinted advance of a glyph id, in ems.
  float GlyphAdvance(uint32_t glyphId) const;
  // Unhinted advance of a character's glyph, in ems; 0 for one the font lacks.
  float CharAdvance(char32_t c) const;

  float ascender = 0.8f;
  float descender = -0.2f;
  float lineHeight = 1.2f;

  // For the shaper.
  void* harfBuzzFont() const { return hbFont_; }

 private:
  FontFace() = default;
  std::string path_;
  int faceIndex_ = 0;
  std::string family_;
  void* library_ = nullptr;  // FT_Library
  void* face_ = nullptr;     // FT_Face
  void* hbFont_ = nullptr;   // hb_font_t
  float unitsPerEm_ = 1000.f;
};

}  // namespace engine
