/*
 * Checks how the selected locale is chosen and switched, and how table texts are looked up, filled
 * with variables and passed to a bound label. The tests build a World over the test content
 * folder, so expected strings such as "Seviye 7" come from the tables there. A lookup tries the
 * selected locale, then English, and then gives back the key itself. Problems with content end up
 * in the log and do not stop the run.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/LocalizedString.h"
#include "engine/testing/World.h"

using engine::Localization;
using engine::LocalizedString;

namespace {
engine::testing::WorldOptions WithContent() {
  engine::testing::WorldOptions o;
  o.contentDir = FEN_TEST_SOURCE_DIR "/engine/localization/content";
  return o;
}
}  // namespace

TEST(LocalizationTest, ALocaleSwitchRaisesTheChangedEventOncePerChange) {
  engine::testing::World world{WithContent()};
  // Copied into a string because setlocale returns a pointer to storage that a later call may
  // overwrite. A null locale argument asks for the current one and changes nothing.
  const std::string cLocale = std::setlocale(LC_ALL, nullptr);
  const std::string cppLocale = std::locale().name();

  ASSERT_EQ(Localization::AvailableLocales().size(), 3u);
  ASSERT_NE(Localization::SelectedLocale(), nullptr);
  EXPECT_EQ(Localization::SelectedLocale()->name, "English (en)");
  std::vector<std::string> seen;
  Localization::SelectedLocaleChanged().Add([&](const engine::Locale& l) { seen.push_back(l.code); });

  auto* label = engine::GameObject::Create("label");
  auto* binding = label->AddComponent<engine::LocalizeStringEvent>();
  std::vector<std::string> shown;
  binding->OnUpdateString.Add([&](const std::string& s) { shown.push_back(s); });
  binding->SetStringReference(LocalizedString("UI", "LevelText"));
  binding->SetVariable("LevelNumber", 7);

  EXPECT_TRUE(Localization::SetSelectedLocale("tr"));
  EXPECT_TRUE(Localization::SetSelectedLocale("tr"));  // already selected
  // The third request finds the same locale by its display name. All three succeed, yet the event
  // is raised once, because only the first changes the selection.
  EXPECT_TRUE(Localization::SetSelectedLocale(*Localization::FindLocaleByName("Türkçe (tr)")));
  EXPECT_FALSE(Localization::SetSelectedLocale("xx"));
  EXPECT_EQ(seen, std::vector<std::string>{"tr"});
  EXPECT_EQ(binding->text(), "Seviye 7");

  // Switched off, the binding leaves its label alone.
  binding->SetEnabled(false);
  EXPECT_TRUE(Localization::SetSelectedLocale("zh-CN"));
  EXPECT_EQ(seen, (std::vector<std::string>{"tr", "zh-CN"}));
  EXPECT_EQ(binding->text(), "Seviye 7");
  binding->SetEnabled(true);
  EXPECT_EQ(binding->text(), "第7关");
  // One entry per refresh: setting the reference while the variable is still unknown, setting the
  // variable, switching to Turkish, and enabling the binding again. The switch to Chinese made
  // while it was disabled adds none.
  EXPECT_EQ(shown, (std::vector<std::string>{"Level {LevelNumber}", "Level 7", "Seviye 7", "第7关"}));

  // The formatting culture belongs to the engine. The process-wide C and C++ locales must stay as
  // they were, since they affect number formatting and parsing elsewhere, such as the decimal
  // separator.
  Localization::SetFormattingCulture("tr-TR");
  EXPECT_EQ(Localization::FormattingCulture(), "tr-TR");
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), cLocale);
  EXPECT_EQ(std::locale().name(), cppLocale);
}

TEST(LocalizationTest, TheStartupSelectorFollowsTheSystemLanguage) {
  struct Case {
    const char* system;
    const char* selected;
  };
  for (const Case& c : {Case{"tr", "tr"}, Case{"zh-TW", "zh-CN"}, Case{"de", "en"}, Case{"en", "en"}}) {
    SCOPED_TRACE(c.system);
    // A new world per case makes the selection start over. The system language is set before
    // SelectedLocale is first read, and the right locale is available even though the
    // initialization operation needs a step to be done.
    engine::testing::World world{WithContent()};
    engine::Settings::Set("system.language", c.system);
    ASSERT_NE(Localization::SelectedLocale(), nullptr);
    EXPECT_EQ(Localization::SelectedLocale()->code, c.selected);
    auto init = Localization::InitializationOperation();
    EXPECT_FALSE(init->isDone());
    world.Step();
    EXPECT_TRUE(init->isDone());
  }
}

TEST(LocalizationTest, VariablesFillTheTextAndMissingEntriesFallBack) {
  engine::testing::World world{WithContent()};
  LocalizedString level("UI", "LevelText");
  EXPECT_EQ(level.GetLocalizedString(), "Level {LevelNumber}");
  level.SetVariable("LevelNumber", 12);
  EXPECT_EQ(level.GetLocalizedString(), "Level 12");

  LocalizedString money("UI", "Money");
  money.SetVariable("Money", 1234.5, 1);
  // The third argument of SetVariable asks for one decimal. Placeholders without a value stay in
  // the text with their braces.
  EXPECT_EQ(money.GetLocalizedString(), "1234.5 $ {bonus} {Unknown}");

  Localization::SetSelectedLocale("tr");
  // The variable is kept across the switch and put into the Turkish text, still with a decimal
  // point.
  EXPECT_EQ(money.GetLocalizedString(), "1234.5 $");
  // Missing in Turkish: English; missing everywhere, or no such table: the key, logged once.
  EXPECT_EQ(Localization::GetLocalizedString("UI", "OnlyEnglish"), "Hello");
  EXPECT_EQ(Localization::GetLocalizedString("UI", "Nowhere"), "Nowhere");
  // Asked twice on purpose: the count below shows that the repeat is not logged again.
  EXPECT_EQ(Localization::GetLocalizedString("UI", "Nowhere"), "Nowhere");
  EXPECT_EQ(engine::Log::Count("no text for 'Nowhere'"), 1);
  EXPECT_EQ(Localization::GetLocalizedString("Menus", "Play"), "Play");
  EXPECT_TRUE(engine::Log::Contains("no string table 'Menus'"));
  // A broken table is reported with its file and field, and the game goes on.
  EXPECT_EQ(Localization::GetLocalizedString("Broken", "A"), "A");
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Broken.json"));
}
