// The bot nickname lists and the pool the runners' name tags draw from.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/templates/Runners.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/localization/PlayerNameList.h"
#include "game/ui/PlayerCanvasHandler.h"
#include "tests/game/localization/TextsFixture.h"

namespace {

using Kvh::Translation::PlayerNameList;

// Splits the scene's name tags into the player's or the others. The pointers belong to the loaded
// scene, so callers collect them again after a reload.
std::vector<PlayerCanvasHandler*> Tags(bool player) {
  std::vector<PlayerCanvasHandler*> out;
  for (auto* tag : engine::FindObjectsOfType<PlayerCanvasHandler>(true))
    if (tag->isPlayer == player) out.push_back(tag);
  return out;
}

TEST_F(TextsTest, NicknameListsKeepTheirSizes) {
  EXPECT_EQ(PlayerNameList::Nicks(LocaleTable::English).size(), 1553u);
  EXPECT_EQ(PlayerNameList::Nicks(LocaleTable::Chinese).size(), 272u);
  std::size_t all = 0;
  // The loop counts on the enum running from 0 without gaps and on Hindi being its last value. A
  // language added after Hindi would be left out of the total.
  for (int t = 0; t <= static_cast<int>(LocaleTable::Hindi); ++t) {
    const auto table = static_cast<LocaleTable>(t);
    all += PlayerNameList::Nicks(table).size();
    if (table != LocaleTable::English && table != LocaleTable::Chinese)
      EXPECT_EQ(PlayerNameList::Nicks(table).size(), 50u) << t;
  }
  // English and Chinese give 1553 + 272 = 1825, and 18 further lists of 50 add 900, which makes
  // 2725.
  EXPECT_EQ(all, 2725u);
}

TEST_F(TextsTest, ThePoolIsTheEnglishListThenTheSelectedLanguagesOwn) {
  // A language without a nickname list of its own, added before it is selected. Its pool is
  // expected to be the English list alone.
  engine::Localization::AddLocale({"tlh", "Klingon (tlh)"});
  struct Case {
    const char* code;
    std::size_t size;
    LocaleTable local;
  };
  // A language with 50 names gives 1553 + 50 = 1603, and Chinese gives 1553 + 272 = 1825. Regional
  // codes such as zh-CN and ms-MY must reach their language's list, and selecting English must not
  // add its list a second time.
  const Case cases[] = {
      {"ko", 1603, LocaleTable::Korean},       {"zh-hans", 1825, LocaleTable::Chinese},
      {"zh-CN", 1825, LocaleTable::Chinese},   {"ms-MY", 1603, LocaleTable::Malay},
      {"ms", 1603, LocaleTable::Malay},        {"ar", 1603, LocaleTable::Arabic},
      {"en", 1553, LocaleTable::English},      {"tlh", 1553, LocaleTable::English},
  };
  const auto& english = PlayerNameList::Nicks(LocaleTable::English);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Select(c.code);
    const auto pool = PlayerNameList::MergeLists();
    ASSERT_EQ(pool.size(), c.size);
    // This form of std::equal reads as many pool entries as the English list holds without
    // checking the pool's end. The size assertion before it is what guarantees they exist.
    EXPECT_TRUE(std::equal(english.begin(), english.end(), pool.begin()));
    if (c.local != LocaleTable::English) {
      const auto& local = PlayerNameList::Nicks(c.local);
      EXPECT_TRUE(std::equal(local.begin(), local.end(), pool.begin() + english.size()));
    }
  }
}

TEST_F(TextsTest, AiTagsShowDistinctNicknamesOfTheLanguageAndThePlayersTagItsName) {
  ASSERT_TRUE(Boot());
  // Selected before the reload, so that the new scene's tags draw their names from the Japanese
  // pool.
  Select("ja");
  ASSERT_TRUE(LoadScene(engine::SceneManager::ActiveIndex()));
  world.Step(2);
  const auto pool = PlayerNameList::MergeLists();
  const std::set<std::string> known(pool.begin(), pool.end());
  const auto ais = Tags(false);
  // At least two tags are needed for the check on distinct names to mean anything.
  ASSERT_GE(ais.size(), 2u);
  std::set<std::string> shown;
  for (auto* tag : ais) {
    EXPECT_TRUE(known.count(tag->Nick)) << tag->Nick;
    ASSERT_TRUE(tag->playerNick);
    EXPECT_EQ(tag->playerNick->text(), tag->Nick);
    shown.insert(tag->Nick);
  }
  // The English entries hold no repeats, so one level shows no name twice.
  EXPECT_EQ(shown.size(), ais.size());
  // The index moves on by one for each AI tag, and the player's tag takes no entry. Drawing a name
  // does not remove it, so the pool keeps its full size.
  EXPECT_EQ(PlayerCanvasHandler::index, static_cast<int>(ais.size()));
  EXPECT_EQ(PlayerCanvasHandler::nicks.size(), pool.size());

  // The name entry renames the player's tag and the name is kept for the next level.
  auto players = Tags(true);
  ASSERT_EQ(players.size(), 1u);
  // Renaming changes the live tag and writes the name to PlayerPrefs. The reload then shows that a
  // newly built tag picks the stored name up again.
  players[0]->SetPlayerName("Zelda");
  EXPECT_EQ(players[0]->Nick, "Zelda");
  EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName"), "Zelda");
  ASSERT_TRUE(LoadScene(engine::SceneManager::ActiveIndex()));
  world.Step(2);
  players = Tags(true);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0]->Nick, "Zelda");
  EXPECT_EQ(players[0]->playerNick->text(), "Zelda");
}

TEST_F(TextsTest, ATagCreatedLateRestartsTheSharedPool) {
  ASSERT_TRUE(Boot());
  world.Step(2);
  // Names must already have been drawn, otherwise an index of 1 at the end would not prove a
  // restart.
  ASSERT_GT(PlayerCanvasHandler::index, 0);
  // A copy, not a reference, since the shared list is shuffled again in place later in the test.
  const auto before = PlayerCanvasHandler::nicks;
  auto* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
  ASSERT_NE(root, nullptr);
  engine::GameObject* late = engine::Instantiate(engine::Template::Find(content::templates::kAIRunner), root);
  world.Step(2);
  auto* tag = late->GetComponentInChildren<PlayerCanvasHandler>(true);
  ASSERT_NE(tag, nullptr);
  // Reshuffled and started again at the first entry, which the late tag took.
  EXPECT_EQ(PlayerCanvasHandler::index, 1);
  EXPECT_EQ(tag->Nick, PlayerCanvasHandler::nicks[0]);
  // The pool holds at least the 1553 English names, so a reshuffle that lands on the same order by
  // chance is practically impossible.
  EXPECT_NE(PlayerCanvasHandler::nicks, before);
}

}  // namespace
