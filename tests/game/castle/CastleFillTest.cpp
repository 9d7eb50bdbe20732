// The castle end stage as the level scene places it: the player climbs into
// the portal at the top of the stair, flies to the selected block skin's
// castle and the blocks it carries fill it piece by piece.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/results/WinLoseController.h"
#include "game/results/castle/CastlePortal.h"
#include "game/results/castle/CastlePortalPathSlerp.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/ui/UnlockableObjectBase.h"
#include "game/ui/UnlockableType.h"
#include "tests/game/results/LevelSceneRunners.h"

namespace {

using Kvh::Controllers::UI::WinLoseController;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using namespace level_scene;

std::string Name(int castle) { return std::to_string(castle); }

// What the store holds for a castle.
struct Saved {
  int pieces;
  int stage;
  bool complete;
};
Saved Stored(int castle) {
  const std::string n = Name(castle);
  return {engine::PlayerPrefs::GetInt("CastleIndex" + n), engine::PlayerPrefs::GetInt("CastleStage" + n),
          engine::PlayerPrefs::GetInt("CastleCompleated" + n) == 1};
}

// A castle saved as the game saves it, at `pieces` pieces.
void Store(int castle, int pieces, int total, const std::vector<int>& opens) {
  const std::string n = Name(castle);
  engine::PlayerPrefs::SetInt("CastleIndex" + n, pieces);
  const int stage = pieces >= total ? 2 : pieces >= opens[1] ? 2 : pieces >= opens[0] ? 1 : 0;
  engine::PlayerPrefs::SetInt("CastleStage" + n, stage);
  engine::PlayerPrefs::SetInt("CastleCompleated" + n, 0);
}

struct CastleFillTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 11, .contentDir = content::ContentDir()}};
  std::vector<bool> castleDone;
  std::optional<bool> levelEnd;
  engine::EventToken doneToken, endToken;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(BootToFirstLevel(world));
    Listen();
  }
  void Listen() {
    doneToken = EndStageCastleActivator::CastleDone.Add([this](bool due) { castleDone.push_back(due); });
    endToken = WinLoseController::OnLevelFinish.Add([this](bool won) { levelEnd = won; });
  }
  void TearDown() override {
    EndStageCastleActivator::CastleDone.Remove(doneToken);
    WinLoseController::OnLevelFinish.Remove(endToken);
  }

  // A new race of the saved level with block skin `skin` selected and its
  // castles standing.
  void NewRace(int skin) {
    UnlockableObjectBase::SetSelectedIndex(UnlockableType::Collectible, skin);
    engine::PlayerPrefs::SetInt("CastleCollectibleClaimIsNotTaken", 0);
    ASSERT_NO_FATAL_FAILURE(Reload(world));
    ASSERT_TRUE(world.StepUntil([skin] { return Castle(skin) != nullptr; }, 600)) << "no castle " << skin;
    StartRace();
    world.Step(2);
    castleDone.clear();
    levelEnd.reset();
  }
  static EndStageCastleActivator* Castle(int index) {
    for (auto* c : engine::FindObjectsOfType<EndStageCastleActivator>())
      if (c->GetCastleIndex() == index && c->GetCastleSO()) return c;
    return nullptr;
  }
  static CharacterCollectibleHandler* Stack() { return Player()->GetComponent<CharacterCollectibleHandler>(); }
  // The player takes `count` extra blocks, as gates and boosts give them.
  void Carry(int count) {
    Stack()->AddHackyCollectible(count);
    ASSERT_TRUE(world.StepUntil([count] { return Stack()->ballCount() >= count; }, 120));
  }
  void IntoPortal() {
    auto* portal = engine::FindObjectOfType<CastlePortal>();
    ASSERT_NE(portal, nullptr) << "the end stage has no castle portal";
    PutInto(Player(), portal);
  }
  // Until the level ended or the castle reward took over.
  bool StepUntilFillEnds() {
    return world.StepUntil([this] { return levelEnd.has_value() || !castleDone.empty(); }, 60 * 60);
  }
};

// Pieces before, blocks carried and the castle's size give the pieces after;
// every run ends, also when the blocks need more pieces than are left and
// the rest to the end is no multiple of ten.
TEST_F(CastleFillTest, EachBlockFillsTenPiecesAndEveryRunEnds) {
  struct Row {
    const char* name;
    int castle;  // 0: 325 pieces, 4: 360 pieces
    int done;
    int carried;
    int after;
    bool complete;
  };
  const Row rows[] = {
      {"one block", 0, 0, 1, 10, false},
      {"three blocks opening stage 1", 0, 95, 3, 125, false},
      {"more blocks than pieces left, 15 short of 325", 0, 310, 5, 325, true},
      {"a stored full count never completed: two pieces left", 0, 325, 1, 325, true},
      {"the last block fits exactly", 4, 350, 1, 360, true},
      {"more blocks than pieces left, 20 short of 360", 4, 340, 4, 360, true},
      {"no block", 0, 20, 0, 20, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int total = row.castle == 0 ? 325 : 360;
    const std::vector<int> opens = row.castle == 0 ? std::vector<int>{100, 210} : std::vector<int>{120, 240};
    Store(row.castle, row.done, total, opens);
    engine::PlayerPrefs::SetInt("totalCompletedCastle", 0);
    ASSERT_NO_FATAL_FAILURE(NewRace(row.castle));
    if (row.carried > 0) {
      ASSERT_NO_FATAL_FAILURE(Carry(row.carried));
    }
    ASSERT_NO_FATAL_FAILURE(IntoPortal());
    ASSERT_TRUE(StepUntilFillEnds()) << "the fill run never ended";

    const Saved s = Stored(row.castle);
    EXPECT_EQ(s.pieces, row.after);
    EXPECT_EQ(s.complete, row.complete);
    const int expectedStage = row.complete ? 3 : row.after >= opens[1] ? 2 : row.after >= opens[0] ? 1 : 0;
    EXPECT_EQ(s.stage, expectedStage);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalCompletedCastle"), row.complete ? 1 : 0);
    // A completed castle hands on to its reward, any other run wins the level.
    if (row.complete) {
      EXPECT_TRUE(levelEnd.value_or(true));
      if (!castleDone.empty()) {
        EXPECT_EQ(castleDone, std::vector<bool>{true});
      }
    } else {
      EXPECT_EQ(levelEnd, std::optional<bool>(true));
      EXPECT_TRUE(castleDone.empty());
    }
    // Castles of other block skins take nothing.
    for (auto* other : engine::FindObjectsOfType<EndStageCastleActivator>()) {
      if (other->GetCastleIndex() != row.castle && other->GetCastleSO()) {
        EXPECT_EQ(Stored(other->GetCastleIndex()).pieces, 0) << "castle " << other->GetCastleIndex();
      }
    }
  }
}

// The level is announced once, however many castles heard the flight end.
TEST_F(CastleFillTest, AWonCastleVisitEndsTheLevelOnceAndShowsTheCount) {
  Store(0, 0, 325, {100, 210});
  ASSERT_NO_FATAL_FAILURE(NewRace(0));
  int ends = 0;
  const auto token = WinLoseController::OnLevelFinish.Add([&](bool) { ++ends; });
  ASSERT_NO_FATAL_FAILURE(Carry(4));
  ASSERT_NO_FATAL_FAILURE(IntoPortal());
  ASSERT_TRUE(StepUntilFillEnds());
  world.StepSeconds(5.f);
  WinLoseController::OnLevelFinish.Remove(token);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(levelEnd, std::optional<bool>(true));
  auto* castle = Castle(0);
  ASSERT_NE(castle, nullptr);
  ASSERT_TRUE(castle->castleCollectibleAmountText);
  EXPECT_EQ(castle->castleCollectibleAmountText->text(), "40/325");
  // Stage 0 stands at full size; the next stage's pieces wait unseen.
  EXPECT_NE(castle->castlePiecesMesh[99]->transform()->localScale(), glm::vec3(0.f));
  EXPECT_EQ(castle->castlePiecesMesh[100]->transform()->localScale(), glm::vec3(0.f));
}

// A block that is gone before its turn (a snow ball drops blocks as it
// shrinks) fills nothing, and the run still ends on the blocks that came.
TEST_F(CastleFillTest, ABlockLostOnTheWayStillLetsTheRunEnd) {
  Store(0, 0, 325, {100, 210});
  ASSERT_NO_FATAL_FAILURE(NewRace(0));
  ASSERT_NO_FATAL_FAILURE(Carry(4));
  ASSERT_NO_FATAL_FAILURE(IntoPortal());
  auto* castle = Castle(0);
  ASSERT_NE(castle, nullptr);
  ASSERT_TRUE(world.StepUntil([castle] { return castle->targetIndex == 4; }, 600)) << "the fill run never started";
  // The bottom block goes last: take it away before then.
  ASSERT_EQ(castle->playerCollectibles.size(), 4u);
  auto* last = castle->playerCollectibles[0].get();
  ASSERT_NE(last, nullptr);
  engine::Destroy(last->gameObject());
  ASSERT_TRUE(StepUntilFillEnds()) << "the fill run never ended";
  EXPECT_EQ(Stored(0).pieces, 30);
  EXPECT_EQ(levelEnd, std::optional<bool>(true));
}

// Saved progress comes back after a restart: the castle stands as it was.
TEST_F(CastleFillTest, ProgressComesBackAfterARestart) {
  Store(0, 0, 325, {100, 210});
  ASSERT_NO_FATAL_FAILURE(NewRace(0));
  ASSERT_NO_FATAL_FAILURE(Carry(11));
  ASSERT_NO_FATAL_FAILURE(IntoPortal());
  ASSERT_TRUE(StepUntilFillEnds());
  TearDown();
  world.Restart();
  EXPECT_EQ(Stored(0).pieces, 110);
  EXPECT_EQ(Stored(0).stage, 1);
  ASSERT_NO_FATAL_FAILURE(BootToFirstLevel(world));
  Listen();
  ASSERT_TRUE(world.StepUntil([] { return Castle(0) != nullptr; }, 600));
  world.StepSeconds(0.5f);
  auto* castle = Castle(0);
  EXPECT_EQ(castle->activeIndex, 110);
  // Stage 1 shows its pieces up to stage 2's opening.
  EXPECT_NE(castle->castlePiecesMesh[209]->transform()->localScale(), glm::vec3(0.f));
  EXPECT_EQ(castle->castlePiecesMesh[210]->transform()->localScale(), glm::vec3(0.f));
}

// A process killed in the middle of a fill keeps every piece stored in the
// frames before: the child plays, reports the count after a frame, and dies.
TEST_F(CastleFillTest, AKillMidFillKeepsThePiecesPlacedBeforeIt) {
  Store(0, 0, 325, {100, 210});
  ASSERT_NO_FATAL_FAILURE(NewRace(0));
  ASSERT_NO_FATAL_FAILURE(Carry(8));
  ASSERT_NO_FATAL_FAILURE(IntoPortal());
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    // Mid-block: a count the per-block save alone would not have written.
    world.StepUntil([] { return Stored(0).pieces >= 33; }, 60 * 30);
    const int seen = Stored(0).pieces;
    ::write(fds[1], &seen, sizeof seen);
    ::kill(::getpid(), SIGKILL);
  }
  ::close(fds[1]);
  int seen = -1;
  ASSERT_EQ(::read(fds[0], &seen, sizeof seen), static_cast<ssize_t>(sizeof seen));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_GE(seen, 33);
  EXPECT_LT(seen, 80);
  TearDown();
  world.Restart();
  EXPECT_EQ(Stored(0).pieces, seen);
}

// The flight takes step + 1 frames along the arc, starts where the runner
// entered and ends on the castle's landing point, high above both.
TEST_F(CastleFillTest, TheFlightRunsItsArcToTheCastle) {
  ASSERT_NO_FATAL_FAILURE(NewRace(0));
  // The flight takes the runner out of the runners' root.
  engine::GameObject* runner = Player();
  auto* flyer = runner->GetComponent<CastlePortalPathSlerp>();
  ASSERT_NE(flyer, nullptr);
  int finished = 0;
  const auto token = CastlePortalPathSlerp::OnCastlePortalPathFinish.Add([&] { ++finished; });
  ASSERT_NO_FATAL_FAILURE(IntoPortal());
  std::vector<glm::vec3> path;
  ASSERT_TRUE(world.StepUntil([&] { return flyer->Flying(); }, 10));
  path.push_back(runner->transform()->position());
  while (flyer->Flying() && path.size() < 200) {
    world.Step();
    path.push_back(runner->transform()->position());
  }
  CastlePortalPathSlerp::OnCastlePortalPathFinish.Remove(token);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(path.size(), 81u) << "one position per frame, the first at the start";
  auto* castle = Castle(0);
  ASSERT_NE(castle, nullptr);
  const glm::vec3 landing = castle->Target()->position();
  EXPECT_NEAR(glm::distance(path.back(), landing), 0.f, 1e-3f);
  const float top = std::max_element(path.begin(), path.end(), [](auto a, auto b) { return a.y < b.y; })->y;
  EXPECT_GT(top, std::max(path.front().y, landing.y) + 3.f);
}

TEST(CastleArc, StartTopAndEnd) {
  struct Row {
    glm::vec3 a, b;
    float offset;
    float t;
    glm::vec3 expected;
  };
  const glm::vec3 a{-10.f, 0.f, 0.f}, b{10.f, 0.f, 0.f};
  // Centre 12 below the chord: the ends lie sqrt(244) from it, so the top is
  // that far above the centre.
  const float top = std::sqrt(244.f) - 12.f;
  const Row rows[] = {
      {a, b, -12.f, 0.f, a},
      {a, b, -12.f, 0.5f, {0.f, top, 0.f}},
      {a, b, -12.f, 1.f, b},
      {a, b, -12.f, 1.0125f, b},   // the last step's overshoot stays at the end
      {a, b, -12.f, -0.5f, a},
      {{0.f, 2.f, 0.f}, {0.f, 2.f, 30.f}, -20.f, 0.5f, {0.f, 2.f + 25.f - 20.f, 15.f}},
  };
  for (const Row& r : rows) {
    const glm::vec3 p = CastlePortalPathSlerp::ArcPoint(r.a, r.b, r.offset, r.t);
    EXPECT_NEAR(glm::distance(p, r.expected), 0.f, 1e-3f) << "t " << r.t;
  }
}

// The rewarded fill completes the castle wherever its count stood.
TEST_F(CastleFillTest, TheRewardedFillCompletesTheCastleFromAnyCount) {
  for (int done : {0, 3, 317, 324}) {
    SCOPED_TRACE(done);
    Store(0, done, 325, {100, 210});
    engine::PlayerPrefs::SetInt("totalCompletedCastle", 0);
    ASSERT_NO_FATAL_FAILURE(NewRace(0));
    world.StepSeconds(0.2f);
    Castle(0)->FillCastleWithRv();
    const Saved s = Stored(0);
    EXPECT_EQ(s.pieces, 325);
    EXPECT_TRUE(s.complete);
    EXPECT_EQ(s.stage, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalCompletedCastle"), 1);
  }
}

// Double taps: the first to 0.01 s, every further one to 0.005 s.
TEST_F(CastleFillTest, DoubleTapsSpeedTheFillUp) {
  ASSERT_NO_FATAL_FAILURE(NewRace(0));
  auto* castle = Castle(0);
  EXPECT_FLOAT_EQ(castle->collectibleInterractRate, 0.03f);
  const float rates[] = {0.01f, 0.005f, 0.005f};
  for (float rate : rates) {
    castle->SetCollectibleInterractRate();
    EXPECT_FLOAT_EQ(castle->collectibleInterractRate, rate);
  }
}

// A complete castle whose paint cannot be found still stands complete.
TEST_F(CastleFillTest, ACompleteCastleStandsWhenItsPaintIsMissing) {
  engine::PlayerPrefs::SetInt("CastleIndex0", 325);
  engine::PlayerPrefs::SetInt("CastleStage0", 3);
  engine::PlayerPrefs::SetInt("CastleCompleated0", 1);
  engine::PlayerPrefs::SetString("MaterialComlete0", "Assets/Materials/AtlasMaterials/Gone.mat");
  engine::Log::Clear();
  ASSERT_NO_FATAL_FAILURE(NewRace(0));
  world.StepSeconds(0.5f);
  auto* castle = Castle(0);
  EXPECT_TRUE(engine::Log::Contains("Gone.mat"));
  EXPECT_EQ(castle->activeIndex, 325);
  EXPECT_NE(castle->castlePiecesMesh[324]->transform()->localScale(), glm::vec3(0.f));
  ASSERT_FALSE(castle->castlePiecesRenderer[324]->sharedMaterials().empty());
  EXPECT_EQ(castle->castlePiecesRenderer[324]->sharedMaterials()[0], castle->GetCastleSO()->materials[0]);
}

}  // namespace
