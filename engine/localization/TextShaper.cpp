/*
 * Turns UTF-8 text into measured lines of positioned glyphs. LayOut decodes the text, splits it at
 * newlines and wraps each piece by measuring prefixes with ShapeLine. ShapeLine resolves the bidi
 * levels, shapes each run of equal level with HarfBuzz and then puts the runs in display order.
 * DisplayOrder takes a shorter path, reordering characters with FriBidi alone and needing no font.
 */
#include "engine/localization/TextShaper.h"

#include <algorithm>

#include <fribidi.h>
#include <hb.h>

namespace engine {
namespace {

struct Bidi {
  std::vector<FriBidiLevel> levels;
  FriBidiParType direction = FRIBIDI_PAR_LTR;
};

Bidi Resolve(const std::u32string& text) {
  Bidi b;
  const auto n = static_cast<FriBidiStrIndex>(text.size());
  if (n == 0) return b;
  const auto* str = reinterpret_cast<const FriBidiChar*>(text.data());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  fribidi_get_bidi_types(str, n, types.data());
  fribidi_get_bracket_types(str, n, types.data(), brackets.data());
  b.levels.resize(text.size());
  // A neutral starting direction lets the first strong character decide; FriBidi writes the
  // resolved direction back here.
  b.direction = FRIBIDI_PAR_ON;
  // Zero means failure, in which case the text is treated as plain left to right.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &b.direction, b.levels.data()) == 0) {
    std::fill(b.levels.begin(), b.levels.end(), 0);
    b.direction = FRIBIDI_PAR_LTR;
  }
  return b;
}

bool IsBreakable(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces between words may break after any character.
bool BreaksAnywhere(char32_t c) {
  // In order: kana, CJK ideographs, Hangul syllables, Thai, and the half-width and full-width
  // forms.
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0x0E00 && c <= 0x0E7F) || (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace

std::u32string TextShaper::Decode(std::string_view utf8) {
  // A code point takes at least one byte in UTF-8, so the byte count is enough room; the string is
  // cut to the real length afterwards.
  std::u32string out(utf8.size() + 1, U'\0');
  const FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                                        static_cast<FriBidiStrIndex>(utf8.size()),
                                                        reinterpret_cast<FriBidiChar*>(out.data()));
  out.resize(static_cast<size_t>(std::max<FriBidiStrIndex>(n, 0)));
  return out;
}

std::string TextShaper::Encode(const std::u32string& text) {
  // A code point takes at most four bytes in UTF-8.
  std::string out(text.size() * 4 + 1, '\0');
  const FriBidiStrIndex n =
      fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, reinterpret_cast<const FriBidiChar*>(text.data()),
                                 static_cast<FriBidiStrIndex>(text.size()), out.data());
  out.resize(static_cast<size_t>(std::max<FriBidiStrIndex>(n, 0)));
  return out;
}

bool TextShaper::IsRightToLeft(std::string_view utf8) {
  const std::u32string text = Decode(utf8);
  const Bidi b = Resolve(text);
  return !text.empty() && FRIBIDI_IS_RTL(b.direction);
}

TextShaper::Line TextShaper::ShapeLine(const FontFace& font, const std::u32string& logical, float pixelSize) {
  Line line;
  line.logical = logical;
  const size_t n = logical.size();
  if (n == 0) return line;
  const Bidi bidi = Resolve(logical);

  // Visual order (and joined Arabic forms) for a renderer that places one
  // character after another.
  std::vector<FriBidiChar> visual(n + 1);
  std::vector<FriBidiStrIndex> logToVis(n);
  FriBidiParType dir = FRIBIDI_PAR_ON;
  fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(logical.data()), static_cast<FriBidiStrIndex>(n), &dir,
                  visual.data(), logToVis.data(), nullptr, nullptr);
  line.visual.assign(visual.begin(), visual.begin() + static_cast<std::ptrdiff_t>(n));

  // Runs of one embedding level, shaped each in its direction; placed left
  // to right by the rule of reversing from the highest level down.
  struct Run {
    size_t start, length;
    FriBidiLevel level;
    std::vector<Glyph> glyphs;
  };
  std::vector<Run> runs;
  for (size_t i = 0; i < n;) {
    size_t j = i;
    while (j < n && bidi.levels[j] == bidi.levels[i]) ++j;
    // Levels 0 0 1 1 1 0 give three runs, starting at 0, 2 and 5 with lengths 2, 3 and 1.
    runs.push_back({i, j - i, bidi.levels[i], {}});
    i = j;
  }
  auto* hbFont = static_cast<hb_font_t*>(font.harfBuzzFont());
  const float scale = pixelSize / 64.f;  // 26.6 font units to pixels of one em
  hb_buffer_t* buf = hb_buffer_create();
  for (Run& run : runs) {
    hb_buffer_clear_contents(buf);
    // The whole line is passed with the run's offset and length, so HarfBuzz can see the
    // neighbouring characters when joining letters, and clusters index the line instead of the
    // run.
    hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(logical.data()), static_cast<int>(n),
                        static_cast<unsigned>(run.start), static_cast<int>(run.length));
    // Odd levels read right to left. This comes before the guess below, which fills in only
    // properties still unset, such as script and language.
    hb_buffer_set_direction(buf, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buf);
    hb_shape(hbFont, buf, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    for (unsigned g = 0; g < count; ++g) {
      // Advances are in font units at one em = unitsPerEm pixels.
      const float advance = static_cast<float>(pos[g].x_advance) * scale;
      // HarfBuzz returns the glyphs of a right-to-left run already in left-to-right display order,
      // so later only whole runs are reordered, not the glyphs inside them.
      run.glyphs.push_back({info[g].codepoint, info[g].cluster, advance});
    }
  }
  hb_buffer_destroy(buf);

  FriBidiLevel maxLevel = 0, minOdd = 255;
  for (const Run& r : runs) {
    maxLevel = std::max(maxLevel, r.level);
    if (r.level & 1) minOdd = std::min(minOdd, r.level);
  }
  std::vector<size_t> order(runs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // At each level, every stretch of neighbouring runs at that level or above is reversed. For runs
  // 0 1 2 3 with levels 0 1 2 1, level 2 reverses run 2 alone and level 1 reverses the last three,
  // giving 0 3 2 1.
  for (FriBidiLevel level = maxLevel; level >= minOdd && level > 0; --level) {
    for (size_t i = 0; i < order.size();) {
      if (runs[order[i]].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < order.size() && runs[order[j]].level >= level) ++j;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  for (size_t r : order)
    for (const Glyph& g : runs[r].glyphs) {
      line.glyphs.push_back(g);
      line.width += g.advance;
    }
  // HarfBuzz works in 26.6 of units-per-em pixels: scale to the size asked.
  const float unitsToPixels = 1.f / static_cast<float>(hb_face_get_upem(hb_font_get_face(hbFont)));
  // Completes the conversion begun with scale. At 20 pixels and 1000 units per em, a raw advance
  // of 32000 became 10000 above and is 10 pixels here. The summed width needs the same factor.
  for (Glyph& g : line.glyphs) g.advance *= unitsToPixels;
  line.width *= unitsToPixels;
  return line;
}

TextShaper::Layout TextShaper::LayOut(const FontFace& font, std::string_view utf8, float pixelSize, float maxWidth) {
  Layout out;
  const std::u32string text = Decode(utf8);
  out.rightToLeft = !text.empty() && FRIBIDI_IS_RTL(Resolve(text).direction);
  auto emit = [&](const std::u32string& logical) {
    Line line = ShapeLine(font, logical, pixelSize);
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
  };
  auto width = [&](const std::u32string& s) { return ShapeLine(font, s, pixelSize).width; };

  size_t start = 0;
  // The test allows start to equal the size, so text ending in '\n' gets a final empty line and
  // empty text gives one empty line.
  while (start <= text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    const std::u32string paragraph = text.substr(start, end - start);
    if (maxWidth <= 0.f || width(paragraph) <= maxWidth) {
      emit(paragraph);
    } else {
      // Greedy: the longest prefix that fits, cut at the last break before it.
      std::u32string rest = paragraph;
      while (!rest.empty()) {
        if (width(rest) <= maxWidth) {
          emit(rest);
          break;
        }
        // Starts at one character, so even a width too narrow for any glyph uses up some text and
        // the loop ends. Prefixes are shaped anew each time because joining and kerning change the
        // width of what came before.
        size_t fit = 1;
        while (fit < rest.size() && width(rest.substr(0, fit + 1)) <= maxWidth) ++fit;
        size_t cut = fit;
        // Walks back from the longest fit to the nearest break. If "hello wo" is what fits of
        // "hello world", fit is 8 and k stops at 5, the space, leaving "hello" here and "world"
        // for the next line. With no break found, cut stays at fit and the word is split.
        for (size_t k = fit; k > 0; --k) {
          if (IsBreakable(rest[k]) || BreaksAnywhere(rest[k - 1]) || BreaksAnywhere(rest[k])) {
            cut = k;
            break;
          }
        }
        std::u32string head = rest.substr(0, cut);
        while (!head.empty() && IsBreakable(head.back())) head.pop_back();
        // Spaces at the break belong to neither line: they are trimmed from the end of this one
        // and skipped before the next.
        size_t next = cut;
        while (next < rest.size() && IsBreakable(rest[next])) ++next;
        emit(head);
        rest = rest.substr(next);
      }
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  return out;
}

std::string TextShaper::DisplayOrder(std::string_view utf8) {
  const std::u32string text = Decode(utf8);
  std::u32string out;
  size_t start = 0;
  while (true) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    const size_t n = end - start;
    // Each line is reordered on its own, so characters never move across a '\n'; an empty line
    // adds only its newline.
    if (n > 0) {
      std::vector<FriBidiChar> visual(n + 1);
      FriBidiParType dir = FRIBIDI_PAR_ON;
      fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(text.data() + start), static_cast<FriBidiStrIndex>(n), &dir,
                      visual.data(), nullptr, nullptr, nullptr);
      out.append(visual.begin(), visual.begin() + static_cast<std::ptrdiff_t>(n));
    }
    if (end == text.size()) break;
    out.push_back(U'\n');
    start = end + 1;
  }
  return Encode(out);
}

}  // namespace engine
