#include <string>

#include <glm/geometric.hpp>

#include "content/templates/Runners.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/results/Bonus1V1Button.h"
#include "game/results/Bonus1V1Passable.h"
#include "game/results/LadderUi.h"
#include "game/results/ReviveCanvas.h"
#include "game/results/WinLoseController.h"
#include "game/ui/TicketWallet.h"
#include "tests/game/bonus/BonusFixture.h"

namespace {

using Kvh::Entity::Passables::Bonus1V1Passable;

struct DuelTest : BonusSceneTest {
  int starts = 0;
  int passes = 0;
  void Count() {
    Bonus1V1Passable::OnPlayerStart1V1.Add([this] { ++starts; });
    Bonus1V1Passable::OnPlayerPass1V1.Add([this] { ++passes; });
  }
  static Bonus1V1Passable* Passage() { return engine::FindObjectOfType<Bonus1V1Passable>(); }
  static Bonus1V1Button* DuelButton() { return engine::FindObjectOfType<Bonus1V1Button>(true); }
  static bool ButtonShown() { return DuelButton() && DuelButton()->gameObject()->activeInHierarchy(); }
  static bool AllAisActive() {
    auto* p = Passage();
    if (!p || p->aIs.empty()) return false;
    for (auto& ai : p->aIs)
      if (!ai || !ai->activeInHierarchy()) return false;
    return true;
  }
};

// The player starts in the duel's passage: its button shows with the race;
// a video accepts the duel once, the timer waits for the video, the hop
// carries the player, and then the duel's runners start and the timer
// starts again full.
TEST_F(DuelTest, VideoStartsTheDuelOnce) {
  ASSERT_NO_FATAL_FAILURE(LoadBonus(::GameState::Bonus));
  Count();
  ASSERT_NE(Passage(), nullptr);
  EXPECT_FALSE(AllAisActive());
  StartRace();
  world.Step(3);
  ASSERT_TRUE(ButtonShown());
  auto* button = DuelButton()->GetComponent<engine::Button>();
  button->Click();
  button->Click();
  ASSERT_EQ(videos.size(), 2u);
  world.StepSeconds(0.5f);
  EXPECT_FALSE(Timer()->isRunning) << "the timer waits while the video plays";
  const float left = Timer()->currentTime;
  ASSERT_NO_FATAL_FAILURE(Watch(Bonus1V1Button::kPlacement));
  ASSERT_NO_FATAL_FAILURE(Watch(Bonus1V1Button::kPlacement));
  EXPECT_EQ(starts, 1) << "a double tap's two videos accept the duel once";
  EXPECT_FALSE(ButtonShown());
  EXPECT_TRUE(Passage()->Opened());
  ASSERT_TRUE(world.StepUntil([] { return Passage()->Passed(); }, 60 * 6)) << "the hop carries the player";
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(AllAisActive());
  EXPECT_GT(Timer()->currentTime, left) << "the pass starts the timer again full";
  EXPECT_TRUE(Timer()->isRunning);
  button->Click();
  EXPECT_TRUE(videos.empty());
  EXPECT_EQ(starts, 1);
}

// A duel video that closes early or fails to show pays nothing, and the
// timer the press stopped runs on, so the level still ends.
TEST_F(DuelTest, UnpaidVideoLetsTheTimerRunOn) {
  const char* outcomes[] = {"closed-early", "show-failed"};
  for (const char* outcome : outcomes) {
    SCOPED_TRACE(outcome);
    engine::Settings::Set("platform.ads.rewardedOutcome", outcome);
    ASSERT_NO_FATAL_FAILURE(LoadBonus(::GameState::Bonus));
    starts = 0;
    Count();
    StartRace();
    world.Step(3);
    ASSERT_TRUE(ButtonShown());
    DuelButton()->GetComponent<engine::Button>()->Click();
    world.Step(1);
    EXPECT_FALSE(Timer()->isRunning);
    videos.clear();
    ASSERT_TRUE(world.StepUntil([] { return Timer()->isRunning; }, 60 * 5)) << "the timer stays stopped";
    EXPECT_EQ(starts, 0);
    ASSERT_TRUE(StepToPanel()) << "the level ends on its timer";
  }
}

// With tickets the duel costs one ticket however often it is pressed.
TEST_F(DuelTest, TicketStartsTheDuelForOneTicket) {
  SetTicketMode(5);
  engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, 2);
  ASSERT_NO_FATAL_FAILURE(LoadBonus(::GameState::Bonus));
  Count();
  int spent = 0;
  Bonus1V1Button::OnTicketClick.Add([&] { ++spent; });
  StartRace();
  world.Step(3);
  ASSERT_TRUE(ButtonShown());
  DuelButton()->OnClick();
  DuelButton()->OnClick();
  EXPECT_EQ(TicketWallet::Count(), 1);
  EXPECT_EQ(spent, 1);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(videos.empty());
}

// The escape level: the player is put on the duel's start spot and the
// duel's runners wake with the race.
TEST_F(DuelTest, EscapeStartsThePlayerOnItsPoint) {
  ASSERT_NO_FATAL_FAILURE(LoadBonus(::GameState::Boss));
  auto* start = engine::GameObject::Find(content::templates::kBossStartPoint);
  ASSERT_NE(start, nullptr);
  const glm::vec3 spot = start->transform()->position();
  EXPECT_LT(glm::distance(Player()->transform()->position(), spot), 1.f);
  EXPECT_TRUE(Passage()->Passed());
  EXPECT_FALSE(AllAisActive()) << "the duel's runners wait for the race";
  EXPECT_FALSE(ButtonShown()) << "no offer in the escape: it has started";
  StartRace();
  world.Step(2);
  EXPECT_TRUE(AllAisActive());
}

struct CoinRow {
  int row;
  int playerPosition;
  const char* coins;
};

// Row 0 pays the level cash only to a winning player; row 3 shows 80 for a
// fourth player.
TEST(Ladder, CoinTexts) {
  const CoinRow rows[] = {{0, 0, "77"}, {0, 1, "500"}, {1, 0, "200"}, {2, 3, "150"}, {3, 3, "80"}, {3, 0, "50"}};
  for (const auto& r : rows) {
    SCOPED_TRACE("row " + std::to_string(r.row) + ", player at " + std::to_string(r.playerPosition));
    EXPECT_EQ(LadderUi::CoinTextFor(r.row, r.playerPosition, 77, 10), r.coins);
  }
  EXPECT_EQ(LadderUi::CoinTextFor(0, 2, 0, 200), std::to_string(50 * 25 + 250));
}

// A duel's race of two runners, the player out by a run-out revive: the
// ladder shows it last of two, with no row beyond them.
TEST_F(DuelTest, LadderWithFewerThanFourRunners) {
  ASSERT_NO_FATAL_FAILURE(LoadBonus(::GameState::Bonus));
  auto* ladder = engine::FindObjectOfType<LadderUi>(true);
  ASSERT_NE(ladder, nullptr);
  auto* player = Player()->GetComponent<Kvh::Controllers::Playables::ActionController>();
  auto* ai = Passage()->aIs.front()->GetComponent<Kvh::Controllers::Playables::ActionController>();
  ASSERT_NE(ai, nullptr);
  Kvh::Controllers::UI::WinLoseController::SetCharacters({player, ai});
  ReviveCanvas::reviveNoChoice = true;
  ladder->GameEnd();
  EXPECT_EQ(ladder->playerPosition, 1);
  EXPECT_TRUE(ladder->placeBorder[1]->activeSelf());
  EXPECT_FALSE(ladder->placeBorder[0]->activeSelf());
  EXPECT_EQ(ladder->coinText[2]->text(), "");
  EXPECT_FALSE(ladder->characterBars[3]->gameObject()->activeSelf());
  EXPECT_TRUE(ladder->placeHolder->activeSelf());
}

}  // namespace
