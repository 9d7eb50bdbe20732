/*
 * Opens a font file with FreeType, wraps the face for HarfBuzz and answers glyph and advance
 * questions in fractions of an em. Load makes a new face, while Shared keeps one per path and face
 * index for the whole process.
 */
#include "engine/localization/FontFace.h"

#include <filesystem>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <hb-ft.h>
#include <hb.h>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<FontFace> FontFace::Load(const std::string& path, int faceIndex) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    Log::Warning("Font: no file " + path);
    return nullptr;
  }
  std::shared_ptr<FontFace> f(new FontFace());
  f->path_ = path;
  f->faceIndex_ = faceIndex;
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    Log::Warning("Font: FreeType did not start for " + path);
    return nullptr;
  }
  // Each handle is stored as soon as it exists, so an early return lets the destructor release
  // what was opened so far.
  f->library_ = lib;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), faceIndex, &face) != 0) {
    Log::Warning("Font: " + path + " (face " + std::to_string(faceIndex) + ") is not a readable font");
    return nullptr;
  }
  f->face_ = face;
  // Bitmap-only fonts may report 0 units per em; 1000 keeps the divisions by it valid.
  f->unitsPerEm_ = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.f;
  if (face->family_name) f->family_ = face->family_name;
  if (FT_IS_SCALABLE(face)) {
    // Metrics become fractions of an em: 800 units of 1000 give 0.8.
    f->ascender = static_cast<float>(face->ascender) / f->unitsPerEm_;
    f->descender = static_cast<float>(face->descender) / f->unitsPerEm_;
    f->lineHeight = static_cast<float>(face->height) / f->unitsPerEm_;
  }
  // One em is unitsPerEm pixels at 72 dpi, so HarfBuzz positions come out
  // in font units (26.6) whatever size the text is drawn at.
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(f->unitsPerEm_ * 64.f), 72, 72);
  hb_font_t* hb = hb_ft_font_create_referenced(face);
  // Hinting would snap advances to whole pixels, so it is off here.
  hb_ft_font_set_load_flags(hb, FT_LOAD_NO_HINTING);
  f->hbFont_ = hb;
  return f;
}

std::shared_ptr<FontFace> FontFace::Shared(const std::string& path, int faceIndex) {
  // Faces are read-only once loaded; fonts outlive any one engine run.
  static std::vector<std::shared_ptr<FontFace>> cache;
  for (const auto& f : cache)
    if (f->path_ == path && f->faceIndex_ == faceIndex) return f;
  // A failed load is not cached, so the next request tries the file again and logs again.
  auto face = Load(path, faceIndex);
  if (face) cache.push_back(face);
  return face;
}

float FontFace::CharAdvance(char32_t c) const {
  const FT_UInt id = FT_Get_Char_Index(static_cast<FT_Face>(face_), c);
  // Glyph 0 is the font's missing-glyph box; an unmapped character counts as 0 wide rather than as
  // wide as that box.
  return id == 0 ? 0.f : GlyphAdvance(id);
}

FontFace::~FontFace() {
  // The HarfBuzz font holds a reference to the face, and the face belongs to the library, so they
  // are released in that order.
  if (hbFont_) hb_font_destroy(static_cast<hb_font_t*>(hbFont_));
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool FontFace::HasGlyph(char32_t c) const { return FT_Get_Char_Index(static_cast<FT_Face>(face_), c) != 0; }

float FontFace::GlyphAdvance(uint32_t glyphId) const {
  FT_Fixed advance = 0;
  // Unscaled advances come in font units, whatever size Load set: 500 of 1000 units is 0.5 em. A
  // glyph that cannot be read counts as 0.
  if (FT_Get_Advance(static_cast<FT_Face>(face_), glyphId, FT_LOAD_NO_SCALE, &advance) != 0) return 0.f;
  return static_cast<float>(advance) / unitsPerEm_;
}

}  // namespace engine
