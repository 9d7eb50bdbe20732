#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/FontAsset.h"
#include "engine/ui/Graphic.h"

namespace engine {

class FontFace;
struct Rect;

enum class TextAlignment {
  TopLeft, Top, TopRight,
  Left, Center, Right,
  BottomLeft, Bottom, BottomRight,
  MidlineLeft, Midline, MidlineRight,
  CenterGeoAligned, MidlineGeoAligned,
};

enum class FontStyles : int { Normal = 0, Bold = 1, Italic = 2, Underline = 4, UpperCase = 8, LowerCase = 16 };

// The rich-text label. Strings are kept and drawn as given (right-to-left
// strings arrive in display order; no reordering is applied). Rich-text tags
// such as <b>, <color=#f00>, <size=40> are kept in text() and left out of
// parsedText() and of the per-character data.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // "{0}", "{1}"… replaced by the arguments in invariant form; "{0:2}" gives
  // two decimals. Unknown indices are left as written.
  void SetText(std::string_view format, std::initializer_list<double> args);

  std::shared_ptr<FontAsset> font;
  // The material preset (outline, shadow…); the font's material when null.
  std::shared_ptr<Material> fontSharedMaterial;
  float fontSize = 36.f;
  bool enableAutoSizing = false;
  float fontSizeMin = 18.f;
  float fontSizeMax = 72.f;
  FontStyles fontStyle = FontStyles::Normal;
  TextAlignment alignment = TextAlignment::TopLeft;
  bool isRightToLeftText = false;
  bool richText = true;
  bool enableWordWrapping = true;
  float characterSpacing = 0.f;
  float lineSpacing = 0.f;
  glm::vec4 margin{0.f};  // left, top, right, bottom

  // Glyphs placed on an arc instead of a line.
  struct CurvedLayout {
    bool enabled = false;
    float radius = 100.f;
    float arcDegrees = 90.f;     // the arc the whole text spans
    float angularOffset = 0.f;   // degrees, clockwise from the top
  } curve;

  // The material a front end draws with.
  std::shared_ptr<Material> activeMaterial() const;

  // The text without rich-text tags.
  std::string parsedText() const;
  // Visible characters (code points of parsedText()).
  int characterCount() const;

  // One glyph as laid out: position of its centre in the element's local
  // space, rotation in degrees (curved text), and its style.
  struct CharacterInfo {
    char32_t character = 0;
    glm::vec2 position{0.f};
    float rotation = 0.f;
    float scale = 1.f;
    Color color;
    glm::vec2 offset{0.f};
  };
  std::vector<CharacterInfo> CharacterLayout() const;

  // Per-character styles for character tweens; an index out of range is
  // ignored. Colours default to the text colour, scales to 1, offsets to 0.
  void SetCharacterScale(int index, float scale);
  float CharacterScale(int index) const;
  void SetCharacterColor(int index, Color c);
  Color CharacterColor(int index) const;
  void SetCharacterOffset(int index, glm::vec2 offset);
  glm::vec2 CharacterOffset(int index) const;
  void ClearCharacterStyles();

  // Size the text needs on one line at the current font size.
  float preferredWidth() const;
  float preferredHeight() const;

  // Kept for callers that rebuild glyphs after edits; styles are read live.
  void ForceMeshUpdate() {}
  // Bumped by every text or style change.
  uint64_t version() const { return version_; }

 private:
  struct Style {
    float scale = 1.f;
    bool hasColor = false;
    Color color;
    glm::vec2 offset{0.f};
  };
  void MeasuredLayout(const FontFace& face, const std::vector<char32_t>& chars, const Rect& inner,
                      std::vector<CharacterInfo>& out) const;
  Style* StyleAt(int index);
  const Style* StyleAt(int index) const;

  std::string text_;
  std::vector<Style> styles_;
  uint64_t version_ = 0;
};

}  // namespace engine
