/*
 * Stores a label's string with optional per-character styles and computes where each glyph goes.
 * Text is first stripped of tags by parsedText and then decoded to code points, and character
 * indices for styles and layout count those code points, not bytes. CharacterLayout places glyphs
 * on an arc, by real font widths, or in equal slots, and works it out afresh on each call. The
 * version counter follows text and style edits only; public fields such as fontSize or alignment
 * can change without moving it.
 */
#include "engine/ui/Text.h"

#include <charconv>
#include <cmath>

#include "engine/core/Invariant.h"
#include "engine/core/Mathf.h"
#include "engine/localization/FontFace.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Code points of a UTF-8 string; a malformed byte stands for itself.
std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length. 0 marks a byte that can't start one, and it is
    // passed through alone, as is a lead byte whose sequence would run past the end.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
      out.push_back(c);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    // Each following byte adds its low six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is
    // U+00E9.
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

std::string Shortest(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof(buf), v);
  return std::string(buf, r.ptr);
}

// Horizontal (0 left, .5 centre, 1 right) and vertical (0 bottom, .5 middle,
// 1 top) placement of an alignment.
glm::vec2 Anchor(TextAlignment a) {
  switch (a) {
    case TextAlignment::TopLeft: return {0.f, 1.f};
    case TextAlignment::Top: return {0.5f, 1.f};
    case TextAlignment::TopRight: return {1.f, 1.f};
    case TextAlignment::Left:
    case TextAlignment::MidlineLeft: return {0.f, 0.5f};
    case TextAlignment::Right:
    case TextAlignment::MidlineRight: return {1.f, 0.5f};
    case TextAlignment::BottomLeft: return {0.f, 0.f};
    case TextAlignment::Bottom: return {0.5f, 0.f};
    case TextAlignment::BottomRight: return {1.f, 0.f};
    // Center, Midline and the two geometry-aligned values share the exact centre.
    default: return {0.5f, 0.5f};
  }
}
}  // namespace

void Text::SetText(std::string text) {
  // Equal text leaves the version alone, so setting a label each frame costs its readers nothing.
  // Styles aren't cleared on a change; they stay with their indices.
  if (text == text_) return;
  text_ = std::move(text);
  ++version_;
}

void Text::SetText(std::string_view format, std::initializer_list<double> args) {
  const std::vector<double> values(args);
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      const size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view inner = format.substr(i + 1, close - i - 1);
        const size_t colon = inner.find(':');
        // When there is no colon, substr takes the whole of inner, since colon is then npos.
        const auto index = Invariant::ParseInt(inner.substr(0, colon));
        std::optional<long long> decimals;
        if (colon != std::string_view::npos) decimals = Invariant::ParseInt(inner.substr(colon + 1));
        if (index && *index >= 0 && static_cast<size_t>(*index) < values.size() &&
            (colon == std::string_view::npos || decimals)) {
          const double v = values[static_cast<size_t>(*index)];
          out += decimals ? Invariant::Format(v, static_cast<int>(*decimals)) : Shortest(v);
          // Jumps past the placeholder. Inserted digits go to out and are never scanned again.
          i = close;
          continue;
        }
      }
    }
    // Reached by ordinary characters and by a brace that starts no valid placeholder; only the
    // brace is copied here, and the rest of it follows on later passes.
    out.push_back(format[i]);
  }
  SetText(std::move(out));
}

std::shared_ptr<Material> Text::activeMaterial() const {
  if (fontSharedMaterial) return fontSharedMaterial;
  return font ? font->material : nullptr;
}

std::string Text::parsedText() const {
  if (!richText) return text_;
  std::string out;
  for (size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '<') {
      const size_t close = text_.find('>', i);
      const size_t reopen = text_.find('<', i + 1);
      // A tag must close before another '<' appears, so "a < b <i>c</i>" becomes "a < b c": the
      // first '<' meets a second one before any '>' and is kept.
      if (close != std::string::npos && (reopen == std::string::npos || reopen > close)) {
        i = close;
        continue;
      }
    }
    out.push_back(text_[i]);
  }
  return out;
}

int Text::characterCount() const { return static_cast<int>(Decode(parsedText()).size()); }

// Used by the setters. It grows styles_ to the current character count and bumps the version in
// advance, because the callers write through the pointer at once. A later resize or clear
// invalidates that pointer.
Text::Style* Text::StyleAt(int index) {
  const int n = characterCount();
  if (index < 0 || index >= n) return nullptr;
  if (styles_.size() < static_cast<size_t>(n)) styles_.resize(static_cast<size_t>(n));
  ++version_;
  return &styles_[static_cast<size_t>(index)];
}

// Used by the getters. It never grows the list: null means the character has no style entry, and
// the caller falls back to its default.
const Text::Style* Text::StyleAt(int index) const {
  if (index < 0 || index >= characterCount() || static_cast<size_t>(index) >= styles_.size()) return nullptr;
  return &styles_[static_cast<size_t>(index)];
}

void Text::SetCharacterScale(int index, float scale) {
  if (auto* s = StyleAt(index)) s->scale = scale;
}
float Text::CharacterScale(int index) const {
  const Style* s = StyleAt(index);
  return s ? s->scale : 1.f;
}
void Text::SetCharacterColor(int index, Color c) {
  if (auto* s = StyleAt(index)) {
    // Without this flag the getter returns the label's color, so unstyled characters follow later
    // changes to it.
    s->hasColor = true;
    s->color = c;
  }
}
Color Text::CharacterColor(int index) const {
  const Style* s = StyleAt(index);
  return s && s->hasColor ? s->color : color;
}
void Text::SetCharacterOffset(int index, glm::vec2 offset) {
  if (auto* s = StyleAt(index)) s->offset = offset;
}
glm::vec2 Text::CharacterOffset(int index) const {
  const Style* s = StyleAt(index);
  return s ? s->offset : glm::vec2(0.f);
}
void Text::ClearCharacterStyles() {
  styles_.clear();
  ++version_;
}

namespace {
// The face of a font that names its file; null for a font known by name only.
std::shared_ptr<FontFace> FaceOf(const std::shared_ptr<FontAsset>& font) {
  if (!font || font->file.empty()) return nullptr;
  return FontFace::Shared(font->file, font->faceIndex);
}
}  // namespace

float Text::preferredWidth() const {
  if (auto face = FaceOf(font)) {
    float w = 0.f;
    // Measured faces add up real advances. The fallback below gives all characters one width:
    // without a font, size 36 yields 18 units each plus spacing.
    for (char32_t c : Decode(parsedText())) w += face->CharAdvance(c) * fontSize + characterSpacing;
    return w + margin.x + margin.z;
  }
  const float advance = fontSize * (font ? font->glyphAdvance : 0.5f) + characterSpacing;
  return static_cast<float>(characterCount()) * advance + margin.x + margin.z;
}

float Text::preferredHeight() const {
  return fontSize * (font ? font->lineHeight : 1.2f) + lineSpacing + margin.y + margin.w;
}

std::vector<Text::CharacterInfo> Text::CharacterLayout() const {
  const auto chars = Decode(parsedText());
  const int n = static_cast<int>(chars.size());
  std::vector<CharacterInfo> out(chars.size());
  if (n == 0) return out;

  const Rect r = rectTransform()->rect();
  // Local y points up, so the lower edge moves by the bottom margin, margin.w, and the height
  // shrinks by both top and bottom.
  const Rect inner{r.x + margin.x, r.y + margin.w, r.width - margin.x - margin.z, r.height - margin.y - margin.w};
  const float advance = fontSize * (font ? font->glyphAdvance : 0.5f) + characterSpacing;
  const float lineH = fontSize * (font ? font->lineHeight : 1.2f);
  const glm::vec2 a = Anchor(alignment);

  // Curved text uses equal slots even when a face could be measured.
  if (!curve.enabled)
    if (auto face = FaceOf(font)) {
      MeasuredLayout(*face, chars, inner, out);
      return out;
    }
  for (int i = 0; i < n; ++i) {
    // Right-to-left text starts at the right end.
    const int slot = isRightToLeftText ? n - 1 - i : i;
    CharacterInfo& info = out[static_cast<size_t>(i)];
    info.character = chars[static_cast<size_t>(i)];
    info.scale = CharacterScale(i);
    info.color = CharacterColor(i);
    info.offset = CharacterOffset(i);
    if (curve.enabled) {
      // Each glyph sits in the middle of its share of the arc: 4 glyphs over 90 degrees start at
      // (0.125 - 0.5) * 90 = -33.75 and end at 33.75.
      const float angle =
          curve.angularOffset + curve.arcDegrees * ((static_cast<float>(slot) + 0.5f) / static_cast<float>(n) - 0.5f);
      const float rad = angle * Mathf::Deg2Rad;
      const glm::vec2 centre = inner.center();
      // Subtracting the radius puts the top of the circle, angle 0, at the rect's centre. Positive
      // angles lie to the right, and the negated rotation tilts glyphs along the arc.
      info.position = centre + glm::vec2(curve.radius * std::sin(rad), curve.radius * std::cos(rad) - curve.radius);
      info.rotation = -angle;
    } else {
      const float total = advance * static_cast<float>(n);
      const float startX = inner.x + (inner.width - total) * a.x;
      const float y = inner.y + lineH * 0.5f + (inner.height - lineH) * a.y;
      info.position = {startX + advance * (static_cast<float>(slot) + 0.5f), y};
    }
    // The position already includes the offset, so a reader of the entry mustn't add info.offset
    // again.
    info.position += info.offset;
  }
  return out;
}

// Each glyph as wide as the font draws it; lines wrap between words at the
// rectangle's width.
void Text::MeasuredLayout(const FontFace& face, const std::vector<char32_t>& chars, const Rect& inner,
                          std::vector<CharacterInfo>& out) const {
  const size_t n = chars.size();
  std::vector<float> adv(n);
  for (size_t i = 0; i < n; ++i) adv[i] = face.CharAdvance(chars[i]) * fontSize + characterSpacing;
  // Lines as [begin, end) ranges.
  std::vector<std::pair<size_t, size_t>> lines;
  // A lastSpace of n means the current line has no space to break at.
  size_t begin = 0, lastSpace = n;
  float width = 0.f;
  for (size_t i = 0; i < n; ++i) {
    if (chars[i] == U'\n') {
      lines.emplace_back(begin, i);
      begin = i + 1;
      lastSpace = n;
      width = 0.f;
      continue;
    }
    width += adv[i];
    if (chars[i] == U' ') lastSpace = i;
    // A word longer than the line has no usable space and runs over the edge. With 10 units per
    // glyph and a width of 50, "abc def" overflows at 'e' and breaks at the space.
    if (enableWordWrapping && inner.width > 0.f && width > inner.width && lastSpace != n && lastSpace > begin) {
      lines.emplace_back(begin, lastSpace);
      begin = lastSpace + 1;
      lastSpace = n;
      width = 0.f;
      // The part of the word already passed moves to the new line, so its width is counted again;
      // in that example "de" starts the line at 20.
      for (size_t k = begin; k <= i; ++k) width += adv[k];
    }
  }
  lines.emplace_back(begin, n);

  // The font can't be null here: CharacterLayout calls this only with a face, and FaceOf returns
  // one only for a set font.
  const float lineH = fontSize * font->lineHeight + lineSpacing;
  const glm::vec2 a = Anchor(alignment);
  const float totalH = lineH * static_cast<float>(lines.size());
  for (size_t li = 0; li < lines.size(); ++li) {
    const auto [b, e] = lines[li];
    float total = 0.f;
    for (size_t i = b; i < e; ++i) total += adv[i];
    // The first line is the highest. Two lines of 20 centred in a height of 100 have their middles
    // at 60 and 40.
    const float y = inner.y + (inner.height - totalH) * a.y + totalH - lineH * (static_cast<float>(li) + 0.5f);
    float x = inner.x + (inner.width - total) * a.x;
    for (size_t k = b; k < e; ++k) {
      // Right-to-left text starts at the right end.
      const size_t i = isRightToLeftText ? e - 1 - (k - b) : k;
      CharacterInfo& info = out[i];
      info.character = chars[i];
      info.scale = CharacterScale(static_cast<int>(i));
      info.color = CharacterColor(static_cast<int>(i));
      info.offset = CharacterOffset(static_cast<int>(i));
      info.position = glm::vec2(x + adv[i] * 0.5f, y) + info.offset;
      x += adv[i];
    }
  }
  // Line ends: nothing to draw, but every character has its entry.
  for (size_t li = 0; li + 1 < lines.size(); ++li)
    for (size_t i = lines[li].second; i < lines[li + 1].first && i < n; ++i) {
      // These are the newlines and spaces that ended a line. Their position and offset keep the
      // defaults.
      out[i].character = chars[i];
      out[i].scale = CharacterScale(static_cast<int>(i));
      out[i].color = CharacterColor(static_cast<int>(i));
    }
}

}  // namespace engine
