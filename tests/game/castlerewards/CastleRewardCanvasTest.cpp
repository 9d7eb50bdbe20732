#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/WinLoseController.h"
#include "game/results/castle/CastleRewardCanvas.h"
#include "game/results/castle/CastleRewardPanelColorChanger.h"
#include "tests/game/castlerewards/CastleRewardsFixture.h"

namespace {

struct CastleRewardCanvasTest : CastleRewardsTest {
  CastleRewardCanvas* canvas = nullptr;
  int levelEnds = 0;
  int spawns = 0;
  int skinSwaps = 0;

  void BeforeLoad() override {
    // The canvas's first start has run in an earlier session.
    engine::PlayerPrefs::SetInt(CastleRewardCanvas::kStartedKey, 1);
  }
  void SetUp() override {
    CastleRewardsTest::SetUp();
    Hook();
  }
  void Hook() {
    canvas = Find<CastleRewardCanvas>();
    ASSERT_NE(canvas, nullptr) << "the level scene places the castle reward canvas";
    Kvh::Controllers::UI::WinLoseController::OnLevelFinish.Add([this](bool) { ++levelEnds; });
    CastleRewardCanvas::SpawnCollectibles.Add([this] { ++spawns; });
    CastleRewardCanvas::SkinClaimed.Add([this] { ++skinSwaps; });
  }
  engine::Button* Button(const engine::Ref<engine::GameObject>& panel, const char* name) {
    auto* t = panel->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
  }
};

struct RewardCase {
  const char* name;
  int completed;        // castles 0..completed-1 complete
  int ownedSkins;       // block skins 0..ownedSkins-1 owned
  int selectedSkin;
  int ownedCharacters;  // characters 0..ownedCharacters-1 owned
  int block;            // offered block skin, -1 none
  int character;        // offered character, -1 none
  const char* world;    // world label when a character is offered
};

// Castles completed → what the canvas offers after a fill run.
const RewardCase kRewards[] = {
    {"first castle: next block skin of the world", 1, 1, 0, 1, 1, -1, ""},
    {"third castle: the last locked skin of world 1", 3, 3, 2, 1, 3, -1, ""},
    {"fourth castle: character and the first skin of world 2", 4, 4, 3, 1, 4, 1, " #1"},
    {"fourth castle, skins owned ahead: an owned skin of an unfinished castle", 4, 8, 3, 1, 4, 1, " #1"},
    {"world 1 done, later skins all owned: owned unfinished skin", 5, 8, 4, 1, 5, -1, ""},
    {"both worlds done: only the character", 8, 8, 7, 3, -1, 3, " #2"},
};

TEST_F(CastleRewardCanvasTest, OffersByCompletedCastles) {
  for (const auto& c : kRewards) {
    SCOPED_TRACE(c.name);
    Restart();
    levelEnds = 0;
    CompleteCastles(c.completed);
    for (int i = 0; i < c.ownedSkins; ++i) Own(Type::Collectible, i);
    Own(Type::Collectible, c.selectedSkin, Status::Selected);
    for (int i = 0; i < c.ownedCharacters; ++i) Own(Type::Character, i);
    Hook();
    canvas->CastleDone(true);
    ASSERT_TRUE(canvas->Offering());
    EXPECT_EQ(canvas->collectibleObject ? canvas->collectibleObject->index : -1, c.block);
    EXPECT_EQ(canvas->skinObject ? canvas->skinObject->index : -1, c.character);
    EXPECT_EQ(canvas->RewardThemePanel->activeSelf(), c.character >= 0);
    EXPECT_EQ(canvas->RewardPanel->activeSelf(), c.character < 0);
    if (c.character >= 0) EXPECT_EQ(canvas->worldName->text(), c.world);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CastleRewardCanvas::kNotTakenKey), 3);
    EXPECT_EQ(levelEnds, 0);
  }
}

// The claim stores the selection and the next race's extra blocks in the
// frame of the press; a second press pays nothing; a kill before the
// animation ends keeps it all; the level ends once.
TEST_F(CastleRewardCanvasTest, ClaimIsStoredAtOnceAndOnlyOnce) {
  for (bool world4 : {false, true}) {
    SCOPED_TRACE(world4 ? "block skin and character" : "block skin");
    Restart();
    levelEnds = spawns = skinSwaps = 0;
    CompleteCastles(world4 ? 4 : 1);
    for (int i = 0; i < (world4 ? 4 : 1); ++i) Own(Type::Collectible, i);
    Own(Type::Collectible, world4 ? 3 : 0, Status::Selected);
    Hook();
    int selections = 0;
    Item::OnSelectedUnlockableChange.Add([&](Item*, Type) { ++selections; });
    canvas->CastleDone(true);
    auto* panel = world4 ? &canvas->RewardThemePanel : &canvas->RewardPanel;
    world.StepSeconds(0.6f);
    auto* claim = Button(*panel, "Claim");
    ASSERT_NE(claim, nullptr);
    claim->Click();
    claim->Click();
    canvas->ClaimRewardButton(false);
    const int block = world4 ? 4 : 1;
    EXPECT_EQ(StatusOf(Type::Collectible, block), Status::Selected);
    if (world4) EXPECT_EQ(StatusOf(Type::Character, 1), Status::Selected);
    // Claimed items raise their change once; the reward blocks that follow
    // at once without a character raise the block skin's again.
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CastleRewardCanvas::kNotTakenKey, -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CastleRewardCanvas::kStartWithRewardKey), 1);
    if (world4) {
      // Killed while the new character shows.
      world.Step();
      Restart();
      EXPECT_EQ(StatusOf(Type::Collectible, block), Status::Selected);
      EXPECT_EQ(StatusOf(Type::Character, 1), Status::Selected);
      EXPECT_EQ(engine::PlayerPrefs::GetInt(CastleRewardCanvas::kStartWithRewardKey), 1);
      continue;
    }
    EXPECT_EQ(spawns, 1);
    world.StepSeconds(3.6f);
    EXPECT_EQ(levelEnds, 1);
    world.StepSeconds(2.f);
    EXPECT_EQ(levelEnds, 1);
  }
}

// A character claim swaps the skin after 1.5 s, then flies the blocks.
TEST_F(CastleRewardCanvasTest, CharacterClaimSwapsSkinThenSpawnsBlocks) {
  Restart();
  CompleteCastles(4);
  for (int i = 0; i < 4; ++i) Own(Type::Collectible, i);
  Hook();
  canvas->CastleDone(true);
  canvas->ClaimRewardButton(false);
  EXPECT_TRUE(canvas->skinClaim->gameObject()->activeSelf());
  world.StepSeconds(1.4f);
  EXPECT_EQ(skinSwaps, 0);
  world.StepSeconds(0.2f);
  EXPECT_EQ(skinSwaps, 1);
  EXPECT_EQ(spawns, 1);
  world.StepSeconds(3.6f);
  EXPECT_EQ(levelEnds, 1);
}

// Declined at a level end, the reward comes back at the re-check of a later
// fill run while the selected skin's castle is complete; nothing was given.
TEST_F(CastleRewardCanvasTest, DeclinedRewardIsOfferedAgain) {
  CompleteCastles(1);
  canvas->CastleDone(true);
  world.StepSeconds(0.6f);
  Button(canvas->RewardPanel, "NoThanks")->Click();
  EXPECT_FALSE(canvas->Offering());
  EXPECT_EQ(levelEnds, 1);
  EXPECT_EQ(StatusOf(Type::Collectible, 1), Status::Locked);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CastleRewardCanvas::kNotTakenKey), 3);
  // The next level: the castle's end routine re-checks.
  Restart();
  Hook();
  canvas->CastleDone(false);
  ASSERT_TRUE(canvas->Offering());
  EXPECT_EQ(canvas->collectibleObject->index, 1);
}

// Nothing left to give, or all 60 castles done: the level just ends.
TEST_F(CastleRewardCanvasTest, NothingToGiveEndsTheLevel) {
  CompleteCastles(8);
  for (int i = 0; i < 8; ++i) Own(Type::Collectible, i);
  for (int i = 0; i < 12; ++i) Own(Type::Character, i);
  canvas->CastleDone(true);
  EXPECT_FALSE(canvas->Offering());
  EXPECT_FALSE(canvas->RewardPanel->activeSelf());
  EXPECT_EQ(levelEnds, 1);

  Restart();
  levelEnds = 0;
  Hook();
  Kvh::Save::SaveSystem::SetTotalCompletedCastle(CastleRewardCanvas::kAllCastles);
  canvas->CastleDone(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CastleRewardCanvas::kAllGivenKey), 1);
  EXPECT_FALSE(canvas->Offering());
  EXPECT_EQ(levelEnds, 1);
}

// The panel tint by completed worlds: the colour of the worlds done, the
// first before any and the sixteenth from 64 castles on.
TEST_F(CastleRewardCanvasTest, PanelTintByWorlds) {
  const std::pair<int, int> kTints[] = {{0, 0}, {3, 0}, {4, 0}, {8, 1}, {63, 14}, {64, 15}, {200, 15}};
  for (auto [completed, index] : kTints) {
    SCOPED_TRACE(completed);
    EXPECT_EQ(CastleRewardPanelColorChanger::ColorIndex(completed), index);
  }
  Kvh::Save::SaveSystem::SetTotalCompletedCastle(8);
  Restart();
  auto* tint = Find<CastleRewardPanelColorChanger>();
  ASSERT_NE(tint, nullptr);
  ASSERT_EQ(tint->colors.size(), 16u);
  ASSERT_FALSE(tint->castleImages.empty());
  EXPECT_EQ(tint->castleImages[0]->color, tint->colors[1]);
}

}  // namespace
