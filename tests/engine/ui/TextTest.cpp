/*
 * Exercises the text component without drawing it: tag parsing, number formatting, styles for
 * single characters and the computed place of each glyph. Both tests work on one label, changing
 * its properties and reading the results straight back with no world step in between.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"

using engine::Text;

namespace {
struct TextTest : UiFixture, ::testing::Test {
  // The fixture base is constructed before this member, so the canvas already exists when the
  // label is made.
  Text* text = Element("Label", {0, 0}, {400, 100})->AddComponent<Text>();
};
}  // namespace

TEST_F(TextTest, TagsAreNotCharactersAndFormatsAreInvariant) {
  text->SetText("<color=#ff0>+5</color> <b>\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7</b>");  // Arabic, 5 letters
  EXPECT_EQ(text->parsedText(), "+5 \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7");
  // Three characters for "+5 " and five letters. Each letter takes two bytes in UTF-8, so a byte
  // count would give 13.
  EXPECT_EQ(text->characterCount(), 8);
  text->richText = false;
  EXPECT_EQ(text->characterCount(), 35);  // the tags count as written
  text->richText = true;

  text->SetText("{0}/{1} {2:1}x {3}", {3, 12, 2.25, 0.2});
  // 2.25 with one decimal becomes 2.3: the half is rounded up, not to the even digit.
  EXPECT_EQ(text->text(), "3/12 2.3x 0.2");
  text->SetText("{5} {x}", {1});
  // A placeholder with no matching argument, or with no number in it, stays as written.
  EXPECT_EQ(text->text(), "{5} {x}");
}

TEST_F(TextTest, CharacterStylesAndLayoutForCharacterTweens) {
  text->SetText("ABCD");
  text->SetCharacterScale(1, 1.5f);
  text->SetCharacterColor(2, engine::Color::red());
  text->SetCharacterScale(9, 2.f);  // out of range: ignored
  EXPECT_FLOAT_EQ(text->CharacterScale(1), 1.5f);
  EXPECT_EQ(text->CharacterColor(2), engine::Color::red());
  EXPECT_EQ(text->CharacterColor(0), text->color);

  text->alignment = engine::TextAlignment::Center;
  auto line = text->CharacterLayout();
  ASSERT_EQ(line.size(), 4u);
  EXPECT_LT(line[0].position.x, line[3].position.x);
  EXPECT_NEAR(line[0].position.x + line[3].position.x, 0.f, 1e-4f);  // centred
  EXPECT_FLOAT_EQ(line[1].scale, 1.5f);

  // Right-to-left text starts at the right end; curved text sits on an arc,
  // each glyph turned to follow it.
  text->isRightToLeftText = true;
  auto rtl = text->CharacterLayout();
  EXPECT_GT(rtl[0].position.x, rtl[3].position.x);
  text->isRightToLeftText = false;
  text->curve = {true, 200.f, 90.f, 0.f};
  auto arc = text->CharacterLayout();
  for (auto& c : arc) EXPECT_NEAR(glm::length(c.position - glm::vec2(0, -200)), 200.f, 1e-3f);
  // Four glyphs share the 90 degree arc at 22.5 degrees each and sit in the middle of their
  // shares, so the first is turned 45 - 11.25 = 33.75.
  EXPECT_NEAR(arc[0].rotation, 33.75f, 1e-4f);
  EXPECT_NEAR(arc[3].rotation, -33.75f, 1e-4f);

  text->ClearCharacterStyles();
  EXPECT_FLOAT_EQ(text->CharacterScale(1), 1.f);
}
