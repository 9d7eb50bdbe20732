#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/FontFace.h"

namespace engine {

// Lays out one paragraph of text in a font: FriBidi resolves the direction
// of each run (the paragraph's own direction comes from its first strong
// character), HarfBuzz shapes each run, and line breaks fall between words
// where the measured width runs out. Strings are written in logical order;
// `visual` is the order a renderer places them in, left to right, with
// Arabic letters in their joined forms.
class TextShaper {
 public:
  struct Glyph {
    uint32_t glyphId = 0;
    uint32_t cluster = 0;  // index of its first character in the line's logical text
    float advance = 0.f;   // pixels
  };
  struct Line {
    std::u32string logical;
    std::u32string visual;
    std::vector<Glyph> glyphs;  // left to right
    float width = 0.f;          // pixels
  };
  struct Layout {
    bool rightToLeft = false;  // the paragraph's direction
    std::vector<Line> lines;
    float width = 0.f;  // the widest line
  };

  // `maxWidth` <= 0 keeps the whole text on one line; a word wider than the
  // line is broken between characters. '\n' always ends a line.
  static Layout LayOut(const FontFace& font, std::string_view utf8, float pixelSize, float maxWidth = 0.f);
  static Line ShapeLine(const FontFace& font, const std::u32string& logical, float pixelSize);

  // True when the paragraph's first strong character reads right to left.
  static bool IsRightToLeft(std::string_view utf8);
  // The display order of each line of `utf8`, as UTF-8 ('\n' kept).
  static std::string DisplayOrder(std::string_view utf8);

  static std::u32string Decode(std::string_view utf8);
  static std::string Encode(const std::u32string& text);
};

}  // namespace engine
