#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/FontFace.h"
#include "engine/localization/TextShaper.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::FontFace;
using engine::TextShaper;

namespace {
constexpr const char* kArabicFont = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
constexpr const char* kHebrewFont = "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf";
constexpr float kSize = 40.f;

// The width FreeType gives the glyphs the line was shaped into.
float FreeTypeWidth(const FontFace& face, const TextShaper::Line& line) {
  float w = 0.f;
  for (const auto& g : line.glyphs) w += face.GlyphAdvance(g.glyphId) * kSize;
  return w;
}

struct TextShaperTest : ::testing::Test {
  engine::testing::World world;
};
}  // namespace

TEST_F(TextShaperTest, ArabicAndHebrewLinesRunRightToLeftWithTheirMeasuredWidth) {
  struct Case {
    const char* font;
    const char* text;
  };
  for (const Case& c : {Case{kArabicFont, "مرحبا بالعالم"}, Case{kHebrewFont, "שלום עולם"}}) {
    SCOPED_TRACE(c.text);
    auto face = FontFace::Load(c.font);
    ASSERT_NE(face, nullptr);
    const TextShaper::Layout layout = TextShaper::LayOut(*face, c.text, kSize);
    EXPECT_TRUE(layout.rightToLeft);
    EXPECT_TRUE(TextShaper::IsRightToLeft(c.text));
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& line = layout.lines[0];
    ASSERT_FALSE(line.glyphs.empty());
    // Left to right on screen the glyphs go from the last character to the first.
    EXPECT_GT(line.glyphs.front().cluster, line.glyphs.back().cluster);
    EXPECT_EQ(line.glyphs.back().cluster, 0u);
    for (const auto& g : line.glyphs) EXPECT_NE(g.glyphId, 0u) << "a glyph the font lacks";
    // FreeType's advances, moved a little by the font's kerning pairs.
    EXPECT_NEAR(line.width, FreeTypeWidth(*face, line), kSize * 0.1f);
    // Twice the size, twice the width: measured in the font, not per character.
    EXPECT_NEAR(TextShaper::LayOut(*face, c.text, 2.f * kSize).width, 2.f * line.width, 0.01f);
    EXPECT_GT(std::abs(line.width - kSize * 0.5f * static_cast<float>(line.logical.size())), 1.f);
    EXPECT_GT(line.width, 0.f);
    EXPECT_FLOAT_EQ(layout.width, line.width);
  }
}

TEST_F(TextShaperTest, HebrewDisplayOrderIsReversedAndNumbersKeepTheirOwnOrder) {
  // Hebrew letters have no joined forms: the display order is the plain reverse.
  EXPECT_EQ(TextShaper::DisplayOrder("שלום"), "םולש");
  // A number inside right-to-left text still reads left to right, and sits left of the word before it.
  EXPECT_EQ(TextShaper::DisplayOrder("שלב 12"), "12 בלש");
  // Left-to-right text is left alone; lines are ordered one by one.
  EXPECT_EQ(TextShaper::DisplayOrder("Level 12"), "Level 12");
  EXPECT_EQ(TextShaper::DisplayOrder("אב\nגד"), "בא\nדג");
  EXPECT_FALSE(TextShaper::IsRightToLeft("Level 12 שלב"));
}

TEST_F(TextShaperTest, ArabicLettersTakeTheirJoinedFormsInDisplayOrder) {
  // "بب": the visual first (left) letter is the logical last, in its final form;
  // the right one is the logical first, in its initial form.
  const std::u32string shown = TextShaper::Decode(TextShaper::DisplayOrder("بب"));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], U'\uFE90');  // beh, final
  EXPECT_EQ(shown[1], U'\uFE91');  // beh, initial
  // Shaping joins them too: the joined pair is narrower than two lone letters.
  auto face = FontFace::Load(kArabicFont);
  ASSERT_NE(face, nullptr);
  const float joined = TextShaper::ShapeLine(*face, U"بب", kSize).width;
  const float alone = TextShaper::ShapeLine(*face, U"ب", kSize).width;
  EXPECT_LT(joined, 2.f * alone);
}

TEST_F(TextShaperTest, LongLinesBreakBetweenWordsWithinTheWidth) {
  auto face = FontFace::Load(kArabicFont);
  ASSERT_NE(face, nullptr);
  const std::string text = "انقر على الشاشة للبدء في السباق الآن";
  const float full = TextShaper::LayOut(*face, text, kSize).width;
  const float max = full * 0.45f;
  const TextShaper::Layout layout = TextShaper::LayOut(*face, text, kSize, max);
  ASSERT_GE(layout.lines.size(), 3u);
  std::u32string rejoined;
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, max);
    EXPECT_FALSE(line.logical.empty());
    EXPECT_NE(line.logical.front(), U' ');
    EXPECT_NE(line.logical.back(), U' ');
    rejoined += (rejoined.empty() ? U"" : U" ") + line.logical;
  }
  EXPECT_EQ(rejoined, TextShaper::Decode(text)) << "no word lost or split";

  // Text without spaces breaks between characters where its script allows.
  auto cjk = FontFace::Load("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2);
  ASSERT_NE(cjk, nullptr);
  const auto lines = TextShaper::LayOut(*cjk, "点击屏幕开始比赛", kSize, kSize * 3.5f).lines;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].logical, U"点击屏");
}

TEST_F(TextShaperTest, AMissingOrBrokenFontFileIsNamedAndGivesNoFace) {
  engine::Log::Clear();
  EXPECT_EQ(FontFace::Load("/nonexistent/Font.ttf"), nullptr);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "/nonexistent/Font.ttf"));
  EXPECT_EQ(FontFace::Load(FEN_TEST_SOURCE_DIR "/engine/localization/content/resources/Localization/UI.json"), nullptr);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "UI.json"));
  EXPECT_EQ(FontFace::Load(kHebrewFont, 7), nullptr) << "a face the file does not have";
}

TEST_F(TextShaperTest, ALabelInAFontFileIsAsWideAsTheFontAndWrapsBetweenWords) {
  auto* go = engine::GameObject::Create("Label");
  auto* rect = go->AddComponent<engine::RectTransform>();
  auto* text = go->AddComponent<engine::Text>();
  auto font = engine::FontAsset::Create("Arabic");
  font->file = kArabicFont;
  text->font = font;
  text->fontSize = kSize;
  text->SetText("انقر للبدء الآن");
  auto face = FontFace::Load(kArabicFont);
  ASSERT_NE(face, nullptr);
  float sum = 0.f;
  for (char32_t c : TextShaper::Decode(text->text())) sum += face->CharAdvance(c) * kSize;
  EXPECT_NEAR(text->preferredWidth(), sum, 0.01f);
  // The uniform guess would be half an em per character.
  EXPECT_GT(std::abs(text->preferredWidth() - 0.5f * kSize * static_cast<float>(text->characterCount())), 1.f);

  // Narrower than the text: three words on more than one line, none past the edge.
  rect->sizeDelta = {sum * 0.6f, 400.f};
  const auto layout = text->CharacterLayout();
  std::set<float> rows;
  for (const auto& ci : layout)
    if (ci.character != U' ') {
      rows.insert(ci.position.y);
      EXPECT_LE(std::abs(ci.position.x), sum * 0.3f + 0.01f);
    }
  EXPECT_GE(rows.size(), 2u);
}
