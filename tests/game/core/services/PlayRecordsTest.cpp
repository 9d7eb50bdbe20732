/*
 * Checks the per-level records of blocks and time that PlayerData keeps in memory and in one file.
 * The first group of tests handles PlayerData directly and writes its own files byte by byte, so
 * that damaged, foreign and half-written ones can be tried. LevelTimeList, which turns a time into
 * a cup count, is checked by a table. The last group boots the real content, plays a level to a
 * win or a loss and looks at what was recorded. A restart within a test drops the running state
 * but keeps the data directory, which is how reading back is proved.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <cereal/archives/portable_binary.hpp>

#include "content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/LevelTimeList.h"
#include "game/core/PlayerData.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/EndCube.h"
#include "game/results/EndPassableHolder.h"
#include "game/results/StandingHolder.h"
#include "game/results/WinLoseController.h"

using Kvh::Save::SaveSystem;

namespace {
// The records file as the game writes it: a portable-binary stream of magic,
// version and the two lists, followed by the FNV-1a checksum of those bytes.
std::string Body(const std::vector<int32_t>& bricks, const std::vector<float>& times, uint32_t version = 1,
                 uint32_t magic = 0x52504E46) {
  std::ostringstream out(std::ios::binary);
  {
    // The archive lives in its own block because cereal promises complete output only once the
    // archive is destroyed; the stream is read after that.
    cereal::PortableBinaryOutputArchive ar(out);
    // The archive puts one byte-order byte in front, so the magic starts at byte 1, the version at
    // 5, the brick count at 9 and the first brick at 13.
    ar(magic, version, static_cast<uint32_t>(bricks.size()));
    for (int32_t b : bricks) ar(b);
    // The second list has its own count, which lets a test write lists of different lengths.
    ar(static_cast<uint32_t>(times.size()));
    for (float t : times) ar(t);
  }
  return out.str();
}

std::string Checksummed(std::string bytes) {
  uint64_t h = 14695981039346656037ull;
  // The loop variable is unsigned so that bytes above 127 are not sign-extended into the upper
  // bits of the hash. The multiplication is meant to wrap modulo 2^64, which unsigned arithmetic
  // defines.
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  // The eight checksum bytes go in lowest first, whatever the byte order of the machine.
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((h >> (8 * i)) & 0xff));
  return bytes;
}

std::string RecordBytes(const std::vector<int32_t>& bricks, const std::vector<float>& times, uint32_t version = 1,
                        uint32_t magic = 0x52504E46) {
  return Checksummed(Body(bricks, times, version, magic));
}

// A well-formed head whose first list claims far more entries than any file holds.
std::string HugeCount() {
  std::ostringstream out(std::ios::binary);
  {
    cereal::PortableBinaryOutputArchive ar(out);
    // Claims 2147483647 entries of 4 bytes, nearly 8 GiB, and then ends. The checksum is valid, so
    // the count itself has to be what gets the file refused.
    ar(uint32_t{0x52504E46}, uint32_t{1}, uint32_t{0x7fffffff});
  }
  return Checksummed(out.str());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // Truncating matters when a longer file is already there, as its tail would otherwise remain.
  // The stream closes on return, so the bytes are written before a PlayerData reads them.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << bytes;
}

struct PlayRecordsTest : ::testing::Test {
  engine::testing::World world;

  // Loading happens while the component is being added: the tests read the lists straight from the
  // returned pointer, without a step. The level and the file must therefore be in place before
  // this call.
  PlayerData* Create() {
    auto* obj = engine::GameObject::Create("GameManager");
    return obj->AddComponent<PlayerData>();
  }
  // Pointers from before a restart are stale afterwards, so tests call Create again.
  void Restart() {
    world.Step();
    world.Restart();
  }
};
}  // namespace

TEST_F(PlayRecordsTest, WithoutAFileEveryPassedLevelGetsADefaultRecordAndTheMissingFileIsLogged) {
  for (int level : {5, 0, -2}) {
    SCOPED_TRACE(level);
    SaveSystem::SetLevel(level);
    engine::Log::Clear();
    auto* data = Create();
    // The negative level is caught before the conversion, since -2 as a size_t would become a huge
    // count.
    size_t expected = level > 0 ? level : 0;
    EXPECT_EQ(data->brickCount, std::vector<int>(expected, 1));
    EXPECT_EQ(data->timerCount, std::vector<float>(expected, 120.f));
    // Expected in each round, so filling in defaults must not write a file; otherwise the second
    // round would find one.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Player Save File Not Found: " + PlayerData::FilePath()));
    EXPECT_EQ(PlayerData::FilePath(), world.dataDir() + "/player2.data");
    Restart();
  }
}

TEST_F(PlayRecordsTest, RecordsSurviveARestartAndUpdatesKeepTheBetterValues) {
  // Level 1 means one default record, 1 block and 120 s, at index 0. The two records added next
  // take indices 1 and 2.
  SaveSystem::SetLevel(1);
  auto* data = Create();
  data->AddNewData(12, 33.5f);
  data->AddNewData(7, 50.f);
  // Worse values change nothing but the file is still rewritten.
  std::filesystem::remove(PlayerData::FilePath());
  // 3 blocks are fewer than 12 and 80 s is slower than 33.5 s, so both stored values stay.
  // Removing the file first makes its return proof of a rewrite.
  data->UpdateData(1, 3, 80.f);
  EXPECT_TRUE(std::filesystem::exists(PlayerData::FilePath()));
  data->UpdateData(2, 9, 41.25f);  // better on both
  // Each value is judged on its own: 1 block does not beat 1, but 10 s beats the default 120 s.
  data->UpdateData(0, 1, 10.f);    // better time only
  const std::vector<int> bricks{1, 12, 9};
  const std::vector<float> times{10.f, 33.5f, 41.25f};
  EXPECT_EQ(data->brickCount, bricks);
  EXPECT_EQ(data->timerCount, times);

  Restart();
  engine::Log::Clear();
  data = Create();
  EXPECT_EQ(data->brickCount, bricks);
  EXPECT_EQ(data->timerCount, times);
  EXPECT_FALSE(engine::Log::Contains("Player Save File Not Found"));

  // An index outside the records is refused without touching them.
  data->UpdateData(3, 100, 1.f);
  data->UpdateData(-1, 100, 1.f);
  EXPECT_EQ(data->brickCount, bricks);
  EXPECT_EQ(engine::Log::Count("no record for level index"), 2);
}

TEST_F(PlayRecordsTest, ADamagedOrForeignFileCountsAsNoRecordsAndIsReplacedByTheNextSave) {
  const std::string good = RecordBytes({4, 5, 6}, {30.f, 40.f, 50.f});
  std::string flipped = good;
  // Byte 12 is the last byte of the brick count, and the checksum is left as it was, so the two no
  // longer match.
  flipped[12] ^= 0x40;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The rows with a fresh checksum get past that test and must be refused for their content. In
  // the short list, 20 bytes stop one byte before the end of the second brick, which fills bytes
  // 17 to 20.
  const Case cases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() - 5)},
      {"one byte changed", flipped},
      {"someone else's file", "{\"brickCount\": [1, 2]}"},
      {"lists of different lengths", RecordBytes({4, 5, 6}, {30.f, 40.f})},
      {"another format version", RecordBytes({4}, {30.f}, 2)},
      {"another magic", RecordBytes({4}, {30.f}, 1, 0x12345678)},
      {"an impossible count", HugeCount()},
      {"a short list", Checksummed(Body({4, 5}, {30.f, 40.f}).substr(0, 20))},
      {"trailing bytes", Checksummed(Body({4}, {30.f}) + "xx")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveSystem::SetLevel(2);
    WriteFile(PlayerData::FilePath(), c.bytes);
    engine::Log::Clear();
    auto* data = Create();
    EXPECT_EQ(data->brickCount, std::vector<int>(2, 1));
    EXPECT_EQ(data->timerCount, std::vector<float>(2, 120.f));
    // A refused file gives the same defaults as a missing one but is reported as a warning.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "ignored"));
    data->AddNewData(8, 20.f);
    Restart();
    data = Create();
    // The two defaults for level 2 plus the added 8, read from the file that replaced the bad one.
    EXPECT_EQ(data->brickCount, (std::vector<int>{1, 1, 8}));
    Restart();
  }
  // The layout the test writes is the one the game reads.
  WriteFile(PlayerData::FilePath(), good);
  // Without this check the rows above could all be refused just because the test encodes its files
  // wrongly.
  auto* data = Create();
  EXPECT_EQ(data->brickCount, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(data->timerCount, (std::vector<float>{30.f, 40.f, 50.f}));
}

TEST_F(PlayRecordsTest, AProcessKilledInTheMiddleOfARewriteLeavesTheOldFileWhole) {
  auto* data = Create();
  // This first save holds one record and takes 33 bytes, well below the limit set for the child
  // later.
  data->AddNewData(3, 60.f);
  const auto before = engine::Files::ReadAll(PlayerData::FilePath());
  ASSERT_TRUE(before);
  // The extra entries exist in memory only. They push the next save past 16000 bytes, so the child
  // is sure to hit the limit midway.
  for (int i = 0; i < 2000; ++i) data->brickCount.push_back(i), data->timerCount.push_back(1.f);

  // The child gets its own copy of memory but shares the files on disk, so its death can harm
  // nothing in the parent except the records file.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The kernel kills the child (SIGXFSZ) once the temporary file passes
    // 64 bytes: the rewrite dies between starting and the rename.
    rlimit core{0, 0};
    // Dying from SIGXFSZ normally dumps core; a limit of zero keeps a core file from being left
    // behind.
    setrlimit(RLIMIT_CORE, &core);
    rlimit size{64, 64};
    setrlimit(RLIMIT_FSIZE, &size);
    data->AddNewData(99, 1.f);
    // _exit skips destructors and test reporting, which belong to the parent. A child that gets
    // here ends normally, and the WIFSIGNALED check then fails.
    _exit(0);  // not reached when the kill works
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

  EXPECT_EQ(engine::Files::ReadAll(PlayerData::FilePath()), before);
  Restart();
  data = Create();
  // The 2000 entries added in memory are gone, as no save completed after they were added.
  EXPECT_EQ(data->brickCount, std::vector<int>{3});
  EXPECT_EQ(data->timerCount, std::vector<float>{60.f});
}

TEST_F(PlayRecordsTest, ASecondPlayerDataRemovesOnlyItselfAndKeepsTheFirstRecords) {
  SaveSystem::SetLevel(2);
  auto* first = Create();
  auto* obj = engine::GameObject::Create("second");
  obj->AddComponent<PlayerData>();
  world.Step();
  EXPECT_EQ(obj->GetComponent<PlayerData>(), nullptr);
  // PlayerData removes just its component and leaves the object alive, unlike a second
  // ObjectPooler, which takes its object along.
  EXPECT_NE(engine::Ref<engine::GameObject>(obj), nullptr);
  EXPECT_EQ(PlayerData::instance.get(), first);
}

TEST(LevelTimeList, CupsCountTheThresholdsBeatenStrictlyWithRowsWrappingEvery29Levels) {
  engine::testing::World world;
  auto* obj = engine::GameObject::Create("cups");
  auto* cups = obj->AddComponent<LevelTimeList>();
  ASSERT_EQ(cups->levelTimes.size(), 29u);
  struct Case {
    int seconds, levelIndex, cup;
  };
  // The cup is the number of thresholds in the row that the time is strictly below. On row 1, 59 s
  // is below 90, 75 and 60 but not 45, giving 3, while exactly 60 s gives 2. Index 29 wraps to row
  // 0 and -1 to row 28.
  const Case cases[] = {
      {95, 0, 0}, {90, 0, 0}, {89, 0, 1}, {74, 0, 2}, {54, 0, 3}, {40, 0, 3}, {39, 0, 4}, {0, 0, 4},
      {59, 1, 3}, {60, 1, 2},  // row 1: 90, 75, 60, 45
      {39, 29, 4}, {40, 29, 3}, {59, 30, 3},                  // 29 is row 0, 30 row 1
      {19, 6, 4}, {20, 6, 3}, {26, 28, 4}, {24, 7, 3},     // rows 6, 28, 7
      {44, -1, 2}, {45, -29, 3},                           // negative indices wrap to rows 28 and 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s on row " + std::to_string(c.levelIndex));
    EXPECT_EQ(cups->GetCupIndex(c.seconds, c.levelIndex), c.cup);
  }
  auto* other = engine::GameObject::Create("other")->AddComponent<LevelTimeList>();
  world.Step();
  // The list created first stays the instance after a second one has started.
  EXPECT_EQ(LevelTimeList::instance.get(), cups);
  (void)other;
}

namespace {

// The game booted onto the first level scene, as a device starts it.
struct PlayedLevelTest : ::testing::Test {
  // A fixed seed makes the played level repeatable, and the content directory supplies the real
  // scenes.
  engine::testing::World world{engine::testing::WorldOptions{.seed = 3, .contentDir = content::ContentDir()}};

  void SetUp() override { content::RegisterAll(); }

  void BootToLevel() {
    engine::Settings::Set("probe.url", "");
    engine::SceneManager::LoadScene(0);
    world.Step();
    // Scene 0 moves on to a level by itself. Waiting for a positive index with no load pending
    // avoids using objects of a scene that is about to be replaced; the wait gives up after 600
    // frames.
    ASSERT_TRUE(world.StepUntil(
        [] { return engine::SceneManager::ActiveIndex() > 0 && !engine::SceneManager::LoadPending(); }, 600));
    world.StepSeconds(1.f);
  }
  static void StartRace() {
    ::UIManager::instance->StartToGameCanvas();
    Kvh::Core::GameManager::StartGame();
  }
  static engine::GameObject* Player() {
    // The first child of the runners' transform is the player and the later ones are AI runners,
    // which the lost-level test relies on.
    return Kvh::Controllers::Playables::AIHackHandler::Transform->GetChild(0)->gameObject();
  }
  static void PutInto(engine::GameObject* runner, engine::Component* trigger) {
    auto* box = trigger->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The collider's centre offset is added as it stands, without the trigger's rotation or scale.
    // The trigger reacts in a later step, so callers must step the world afterwards.
    runner->transform()->SetPosition(trigger->transform()->position() + box->center());
  }
  // Walks the player over blocks it may take until it carries `count`.
  void Collect(int count) {
    auto* stack = Player()->GetComponent<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler>();
    for (auto* block : engine::FindObjectsOfType<Kvh::Entity::Collectibles::CollectibleBase>()) {
      if (stack->ballCount() >= count) return;
      // Blocks the stack may not take for its colour are passed over, as standing on them would
      // not raise the count.
      if (!block->CheckAvailable(stack->color, false)) continue;
      Player()->transform()->SetPosition(block->transform()->position());
      // Gives the pick-up a few frames to register before the count is read again. If the blocks
      // run out the walk ends with fewer than asked, so the caller checks the result.
      world.Step(3);
    }
  }
  static int Carried() {
    return Player()->GetComponent<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler>()->ballCount();
  }
};

}  // namespace

TEST_F(PlayedLevelTest, AWonLevelIsRecordedWithThePodiumBlocksAndItsGameTimeAndReadBackAfterARestart) {
  BootToLevel();
  ASSERT_EQ(engine::SceneManager::ActiveIndex(), 1);
  EXPECT_FALSE(std::filesystem::exists(PlayerData::FilePath()));
  StartRace();
  world.StepSeconds(2.f);
  Collect(3);
  ASSERT_GE(Carried(), 3);
  // Read before the podium, because this is the number that the end count and the saved record
  // must match.
  const int carried = Carried();

  // A full-screen ad stops time: the level's game time stands still.
  const float beforeAd = PlayerGAHandler::levelTimerWithoutAds;
  // With a time scale of zero frames still run but game time does not advance, so the timer must
  // be exactly equal after 60 of them.
  engine::Time::SetTimeScale(0.f);
  world.Step(60);
  EXPECT_EQ(PlayerGAHandler::levelTimerWithoutAds, beforeAd);
  engine::Time::SetTimeScale(1.f);

  // Over the podium onto the top cube.
  PutInto(Player(), engine::FindObjectOfType<Kvh::Entity::Environment::LevelEnd::StandingHolder>());
  ASSERT_TRUE(world.StepUntil([] { return Kvh::Entity::Environment::LevelEnd::StandingHolder::worked; }, 30));
  EXPECT_EQ(PlayerGAHandler::blockCountOnEnd, carried);
  PutInto(Player(), engine::FindObjectsOfType<Kvh::Entity::Environment::LevelEnd::EndCube>().back());
  bool won = false;
  // Subscribed before the wait, since the event is raised during it, and removed right after
  // because the lambda refers to the local won.
  auto token = Kvh::Controllers::UI::WinLoseController::OnLevelFinish.Add([&](bool w) { won = w; });
  ASSERT_TRUE(world.StepUntil([] { return Kvh::Core::GameManager::Instance->gameState == GameStateMods::EndGame; }, 60));
  Kvh::Controllers::UI::WinLoseController::OnLevelFinish.Remove(token);
  EXPECT_TRUE(won);
  EXPECT_FALSE(PlayerGAHandler::playable);
  const float played = PlayerGAHandler::levelTimerWithoutAds;
  // Two seconds were stepped after the start, so a smaller value would mean that the timer missed
  // part of the race.
  EXPECT_GT(played, 2.f);
  world.StepSeconds(1.f);
  EXPECT_EQ(PlayerGAHandler::levelTimerWithoutAds, played) << "the timer stops with the level";

  ASSERT_TRUE(std::filesystem::exists(PlayerData::FilePath()));
  // No level had been passed at boot, so the list was empty and the win adds its one entry.
  EXPECT_EQ(PlayerData::instance->brickCount, std::vector<int>{carried});
  EXPECT_EQ(PlayerData::instance->timerCount, std::vector<float>{played});

  world.Restart();
  // Registers the content again before the second boot, as SetUp did for the first.
  content::RegisterAll();
  engine::Log::Clear();
  BootToLevel();
  ASSERT_TRUE(PlayerData::instance);
  EXPECT_EQ(PlayerData::instance->brickCount, std::vector<int>{carried});
  // Exact equality is fair here, as the file stores the float in binary and not as rounded text.
  EXPECT_EQ(PlayerData::instance->timerCount, std::vector<float>{played});
  EXPECT_FALSE(engine::Log::Contains("Player Save File Not Found"));
}

TEST_F(PlayedLevelTest, ALostLevelWritesNoRecord) {
  BootToLevel();
  StartRace();
  world.StepSeconds(1.f);
  // An AI gets to the end stairs first.
  engine::Transform* runners = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
  engine::GameObject* ai = nullptr;
  // Starts at 1 to skip the player and takes the first runner that is active in the scene.
  for (int i = 1; i < runners->childCount() && !ai; ++i)
    if (runners->GetChild(i)->gameObject()->activeInHierarchy()) ai = runners->GetChild(i)->gameObject();
  ASSERT_NE(ai, nullptr);
  PutInto(ai, engine::FindObjectOfType<Kvh::Entity::Environment::LevelEnd::EndPassableHolder>());
  world.StepSeconds(1.f);
  EXPECT_EQ(Kvh::Core::GameManager::Instance->gameState, GameStateMods::EndGame);
  EXPECT_FALSE(Kvh::Controllers::UI::WinLoseController::IsSuccessful);
  EXPECT_FALSE(std::filesystem::exists(PlayerData::FilePath()));
  // The level was not passed, so there is neither a default record nor a new one.
  EXPECT_TRUE(PlayerData::instance->brickCount.empty());
}
