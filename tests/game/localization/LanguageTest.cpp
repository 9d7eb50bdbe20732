/*
 * Boots the real content scenes and checks how the saved language, the selected locale, the fonts,
 * the material presets and the translated texts agree with each other. Each run goes through
 * Prepare, which registers content and settings, and then Boot, which steps the world until a
 * level scene is active and a font is loaded. Preferences outlive a restart of the world, and that
 * is how the tests separate a remembered language from one taken from the system. The last test
 * needs no world and checks only the mapping from locale names to tables.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TextShaper.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/localization/FontLoader.h"
#include "game/localization/FontManagerBuiltIn.h"
#include "game/localization/LanguageSelectionMain.h"
#include "game/localization/LanguageSelectorButton.h"
#include "game/localization/LocaleTable.h"
#include "game/localization/TextMaterialPresetLoader.h"
#include "game/localization/TextMaterialPresetManager.h"
#include "game/monetization/framework/ABController.h"

using engine::Localization;
using engine::PlayerPrefs;
using engine::SceneManager;

namespace {

// The real boot scene, then the first level scene with its screens.
struct LanguageTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};

  void SetUp() override { Prepare(); }
  // Has to run again after every world restart and before Boot, because the scenes are loaded from
  // what it registers.
  void Prepare(const std::string& systemLanguage = "en") {
    content::RegisterAll();
    engine::Settings::Set("probe.timeoutSeconds", 0.5f);
    engine::Settings::Set("system.language", systemLanguage);
  }
  // Scene 0 hands over to a level by itself, so this waits until another scene is active and no
  // load is pending. The limit of 3000 turns a stuck boot into a failure.
  void Boot() {
    SceneManager::LoadScene(0);
    ASSERT_TRUE(world.StepUntil([] { return SceneManager::ActiveIndex() > 0 && !SceneManager::LoadPending(); }, 3000));
    // The boot's font wait let the level in with the language's font read from its file.
    ASSERT_EQ(FontManagerBuiltIn::Fonts.size(), 1u);
    ASSERT_NE(FontManagerBuiltIn::LoadedFace, nullptr);
    world.Step(2);
  }
  // Stands for closing and reopening the game: the saved preferences remain, while content and
  // settings are registered anew.
  void Restart(const std::string& systemLanguage = "en") {
    world.Restart();
    Prepare(systemLanguage);
    Boot();
  }
  // Matches the full locale name, such as "Arabic (ar)", and also searches rows that are inactive.
  // Gives null when there is no such row.
  static LanguageSelectorButton* Row(const std::string& localeName) {
    for (auto* r : engine::FindObjectsOfType<LanguageSelectorButton>(true))
      if (r->localeName == localeName) return r;
    return nullptr;
  }
  static engine::Text* StartText() {
    auto* go = engine::GameObject::Find("StartText");
    return go ? go->GetComponent<engine::Text>() : nullptr;
  }
  static std::string Saved() { return PlayerPrefs::GetString("Language"); }
  static std::string Selected() {
    const engine::Locale* l = Localization::SelectedLocale();
    return l ? l->name : "";
  }
};

}  // namespace

TEST_F(LanguageTest, FirstRunKeepsThePackagesStartUpChoiceAndARowChangeSurvivesARestart) {
  // SetUp has already prepared an English system, so the world starts over as "de-AT". Nothing has
  // booted yet, so no language is saved and the choice falls on "German (de)".
  world.Restart();
  Prepare("de-AT");
  Boot();
  EXPECT_EQ(Saved(), "German (de)");
  EXPECT_EQ(Selected(), "German (de)");

  auto* ui = UIManager::instance.get();
  ASSERT_NE(ui, nullptr);
  ui->SettingsCanvasToggle(true);
  world.Step();
  LanguageSelectorButton* arabic = Row("Arabic (ar)");
  ASSERT_NE(arabic, nullptr);
  // One click saves the name, selects the locale and closes the settings screen. The second that
  // follows gives all three time to finish.
  arabic->SelectLocaleButtonClick();
  world.StepSeconds(1.f);
  EXPECT_EQ(Saved(), "Arabic (ar)");
  EXPECT_EQ(Selected(), "Arabic (ar)");
  EXPECT_EQ(Localization::FormattingCulture(), "ar");
  EXPECT_FALSE(ui->settingsCanvas->activeSelf()) << "the row closes the settings screen";

  // Only the saved row is ticked when the list opens again.
  ui->SettingsCanvasToggle(true);
  world.Step();
  int ticks = 0;
  for (auto* r : engine::FindObjectsOfType<LanguageSelectorButton>(true))
    if (r->selectionObj->activeSelf()) {
      ++ticks;
      EXPECT_EQ(r->localeName, "Arabic (ar)");
    }
  EXPECT_EQ(ticks, 1);

  // The system language is still "de-AT", so Arabic can only come from the saved preference.
  Restart("de-AT");
  EXPECT_EQ(Saved(), "Arabic (ar)");
  EXPECT_EQ(Selected(), "Arabic (ar)");
  EXPECT_EQ(Localization::FormattingCulture(), "ar");
  ASSERT_FALSE(FontManagerBuiltIn::Fonts.empty());
  EXPECT_NE(FontManagerBuiltIn::Fonts[0]->file.find("NotoSansArabic"), std::string::npos);
  ASSERT_NE(FontManagerBuiltIn::LoadedFace, nullptr) << "the font was read from its file";
  // Arabic start text: its right-to-left line, the Arabic margin and the midline alignment.
  engine::Text* start = StartText();
  ASSERT_NE(start, nullptr);
  // The label holds its text in display order, so the expected string goes through the same
  // shaper.
  EXPECT_EQ(start->text(), engine::TextShaper::DisplayOrder("انقر للبدء"));
  EXPECT_EQ(start->margin.y, 50.f);
  EXPECT_EQ(start->alignment, engine::TextAlignment::MidlineGeoAligned);
  EXPECT_EQ(start->font, FontManagerBuiltIn::Fonts[0]);
}

TEST_F(LanguageTest, ASavedLanguageNoLocaleHasFallsBackToEnglish) {
  // One name that does not exist, one with the wrong case and one with an unlisted region. Names
  // must match exactly, so even "english (en)" counts as unknown.
  for (const char* saved : {"Klingon (tlh)", "english (en)", "Malay (Brunei) (ms-BN)"}) {
    SCOPED_TRACE(saved);
    PlayerPrefs::SetString("Language", saved);
    // The system speaks French here, which shows that the fallback is English and not the system's
    // language.
    Restart("fr");
    EXPECT_EQ(Saved(), "English (en)");
    EXPECT_EQ(Selected(), "English (en)");
    // The row lookup never lands on some other language either.
    EXPECT_EQ(LanguageSelectorButton::FindLocaleByName(saved)->name, "English (en)");
  }
}

TEST_F(LanguageTest, EveryScreenKeyHasATextAFontAndAPresetInEveryLanguage) {
  Boot();
  auto* ui = UIManager::instance.get();
  ASSERT_NE(ui, nullptr);
  ui->SettingsCanvasToggle(true);
  world.Step();

  struct Case {
    const char* code;
    const char* fontFile;  // part of the font file's name
    // Index of the face within the font file. The CJK file serves "ja" with 0, "ko" with 1 and
    // both Chinese codes with 2.
    int face;
    const char* preset;    // the preset the text's material comes from
  };
  // The old interface (the new-UI switch off) looks "en" up as "enOld".
  const Case cases[] = {
      {"en", "NotoSans-Regular", 0, "enOld"},   {"zh-CN", "NotoSansCJK", 2, "zh-CN"},
      {"zh-hans", "NotoSansCJK", 2, "zh-hans"}, {"nl", "NotoSans-Bold", 0, "default"},
      {"id", "NotoSans-Bold", 0, "default"},    {"it", "NotoSans-Bold", 0, "default"},
      {"fr", "NotoSans-Bold", 0, "default"},    {"fil", "NotoSans-Bold", 0, "default"},
      {"de", "NotoSans-Bold", 0, "default"},    {"pl", "NotoSans-Bold", 0, "default"},
      {"pt", "NotoSans-Bold", 0, "default"},    {"es", "NotoSans-Bold", 0, "default"},
      {"tr", "NotoSans-Bold", 0, "default"},    {"vi", "NotoSans-Bold", 0, "default"},
      {"ru", "NotoSans-Bold", 0, "default"},    {"ms", "NotoSans-Bold", 0, "default"},
      {"ms-MY", "NotoSans-Bold", 0, "default"}, {"ja", "NotoSansCJK", 0, "ja"},
      {"ko", "NotoSansCJK", 1, "ko"},           {"ar", "NotoSansArabic", 0, "ar"},
      {"th", "NotoSansThai", 0, "th"},          {"hi", "NotoSansDevanagari", 0, "hi"},
  };
  // Ties the table to the list of locales: a language added to the content needs a row here.
  ASSERT_EQ(Localization::AvailableLocales().size(), std::size(cases));
  ASSERT_FALSE(ABController::NewUIActive);

  // Collected once, hidden ones included. Changing the locale does not reload the scene, so the
  // pointers stay valid for all rows.
  const auto bindings = engine::FindObjectsOfType<engine::LocalizeStringEvent>(true);
  ASSERT_GE(bindings.size(), 2u) << "the start text and the language list's title";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(Localization::SetSelectedLocale(c.code));
    // A frame lets the new locale reach the font manager and the visible labels.
    world.Step();
    ASSERT_EQ(FontManagerBuiltIn::Fonts.size(), 1u);
    const auto& font = FontManagerBuiltIn::Fonts[0];
    EXPECT_NE(font->file.find(c.fontFile), std::string::npos) << font->file;
    EXPECT_EQ(font->faceIndex, c.face);
    ASSERT_NE(FontManagerBuiltIn::LoadedFace, nullptr);
    for (auto* b : bindings) {
      const auto& ref = b->StringReference();
      SCOPED_TRACE(ref.entry());
      auto table = Localization::GetTable(ref.table());
      ASSERT_NE(table, nullptr);
      // Reads the table directly, so the texts of hidden screens are checked too.
      const std::string* text = table->Find(c.code, ref.entry());
      ASSERT_NE(text, nullptr) << "no text";
      EXPECT_FALSE(text->empty());
      if (std::string(c.code) != "en") EXPECT_NE(*text, *table->Find("en", ref.entry())) << "left in English";
      // Every glyph of the text is in the language's font.
      // Fields are filled in before the text is drawn.
      const std::string shown = std::regex_replace(*text, std::regex("\\{[A-Za-z]+\\}"), "");
      for (char32_t ch : engine::TextShaper::Decode(shown))
        if (ch != U' ') EXPECT_TRUE(FontManagerBuiltIn::LoadedFace->HasGlyph(ch)) << static_cast<int>(ch);

      // A hidden text takes its font and preset when it is shown.
      if (!b->gameObject()->activeInHierarchy()) continue;
      auto* label = b->GetComponent<engine::Text>();
      ASSERT_NE(label, nullptr);
      // A text with fields ("{LevelNumber}") shows them filled in.
      if (text->find('{') == std::string::npos) EXPECT_EQ(label->text(), engine::TextShaper::DisplayOrder(*text));
      EXPECT_EQ(label->font, font);
      auto* preset = b->GetComponent<TextMaterialPresetLoader>();
      ASSERT_NE(preset, nullptr);
      ASSERT_NE(label->fontSharedMaterial, nullptr);
      // Looks for the preset's name only at the start. The added space keeps a short code from
      // matching a longer preset name that begins with the same letters.
      EXPECT_EQ(label->fontSharedMaterial->name().rfind(std::string(c.preset) + " ", 0), 0u)
          << label->fontSharedMaterial->name();
    }
  }
}

TEST_F(LanguageTest, APresetSlotTheLanguageLacksLeavesTheTextsMaterial) {
  Boot();
  engine::Text* start = StartText();
  ASSERT_NE(start, nullptr);
  auto* preset = start->GetComponent<TextMaterialPresetLoader>();
  ASSERT_NE(preset, nullptr);
  const auto before = start->fontSharedMaterial;
  ASSERT_NE(before, nullptr);
  // Slots below and above the presets the language has. The lookup gives null for them, and
  // UpdateMaterial then leaves the label's material as it was.
  for (int slot : {-1, 3, 99}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(TextMaterialPresetManager::GetMaterial(slot), nullptr);
    preset->MaterialIndex = slot;
    preset->UpdateMaterial();
    EXPECT_EQ(start->fontSharedMaterial, before);
  }
}

TEST_F(LanguageTest, ATextEnabledBeforeTheFirstFontLoadKeepsItsFontUntilTheLoadLands) {
  // The publisher's SDK, and with it the first font load, comes late.
  engine::Settings::Set("platform.publisher.readyAfterFrames", 120);
  SceneManager::LoadScene(0);
  // The manager counts as initialized before any font has arrived, so GetFont can still give null
  // at this point.
  ASSERT_TRUE(world.StepUntil([] { return FontManagerBuiltIn::IsInitialized; }, 600));
  ASSERT_TRUE(FontManagerBuiltIn::Fonts.empty());
  EXPECT_EQ(FontManagerBuiltIn::GetFont(0), nullptr);

  auto* go = engine::GameObject::Create("EarlyLabel");
  auto* text = go->AddComponent<engine::Text>();
  // A font of its own lets the test tell an untouched label from one whose font was replaced by
  // null.
  const auto own = engine::FontAsset::Create("Own");
  text->font = own;
  auto* loader = go->AddComponent<FontLoader>();
  world.Step(5);
  EXPECT_EQ(text->font, own);
  // Stays false while there is no font to hand out, so the loader is still free to assign one when
  // it lands.
  EXPECT_FALSE(loader->isAlreadyAssigned);

  ASSERT_TRUE(world.StepUntil([] { return !FontManagerBuiltIn::Fonts.empty(); }, 600));
  world.Step();
  EXPECT_EQ(text->font, FontManagerBuiltIn::Fonts[0]);
  EXPECT_TRUE(loader->isAlreadyAssigned);
  // Any index reads the one font.
  for (int index : {-3, 0, 5}) EXPECT_EQ(FontManagerBuiltIn::GetFont(index), FontManagerBuiltIn::Fonts[0]) << index;
}

TEST(LocaleTableTest, BothChineseAndBothMalayNamesShareATableAndUnknownNamesReadEnglish) {
  // The whole name has to match, case included: "Arabic (ar)" finds its table, while "ar" and
  // "Arabic (AR)" read English.
  const std::pair<const char*, LocaleTable> cases[] = {
      {"Chinese (Simplified) (zh-CN)", LocaleTable::Chinese}, {"Chinese (Simplified) (zh-hans)", LocaleTable::Chinese},
      {"Malay (ms)", LocaleTable::Malay},                     {"Malay (Malaysia) (ms-MY)", LocaleTable::Malay},
      {"Arabic (ar)", LocaleTable::Arabic},                   {"Hindi (hi)", LocaleTable::Hindi},
      {"ar", LocaleTable::English},                           {"", LocaleTable::English},
      {"Arabic (AR)", LocaleTable::English},
  };
  for (const auto& [name, table] : cases) EXPECT_EQ(LocaleTableFromName(name), table) << name;
}
