/*
 * Follows a runner's colour from the saved number to its material. The number picks a set folder,
 * ColorHolder loads that set with the chosen entry moved to the front, and each runner takes the
 * entry at its sibling index. Build therefore has to order the runners before it adds the
 * registry. The loaded list and the selection event are static, so one selection reaches all
 * runners, and runners change colour only when a load is announced.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/ui/UnlockableObjectBase.h"
#include "game/ui/UnlockableObjectWithCash.h"
#include "tests/game/characters/RunnerFixture.h"

using Kvh::DataHolders::ColorHolder;
using Kvh::DataHolders::ColorSelector;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;

namespace {

std::vector<std::string> Names(const std::vector<std::shared_ptr<AtlasHolderSO>>& list) {
  std::vector<std::string> out;
  for (const auto& a : list) out.push_back(a ? a->name : "<none>");
  return out;
}

// The counter follows OnColorSet announcements, not load attempts: a set that cannot be found
// leaves it unchanged.
struct ColorTest : RunnerTest {
  std::vector<engine::GameObject*> runners;  // by sibling index
  int setsLoaded = 0;

  // The AI runners first, then the player moved to sibling index 0, as the
  // arena places them; then the scene's registry with the selected colour.
  void Build(int aiCount, int selected) {
    // Saved before the registry exists, because the registry takes its first selection from this
    // preference.
    engine::PlayerPrefs::SetInt("ColorSaveSelected", selected);
    auto* root = engine::GameObject::Create("Characters");
    for (int i = 0; i < aiCount; ++i) Spawn(content::templates::kAIRunner, {2.f * i, 0, 0}, root->transform());
    // Moving the player to the front shifts the AI runners up by one: with five of them, they end
    // at indices 1 to 5.
    Spawn(content::templates::kPlayerRunner, {0, 0, -3}, root->transform())->transform()->SetSiblingIndex(0);
    runners.clear();
    for (auto* t : root->transform()->children()) runners.push_back(t->gameObject());
    auto* registry = engine::GameObject::Create("ColorHolder");
    // Subscribed before the component is added, so the first load is counted whenever it is
    // announced.
    ColorHolder::OnColorSet.Add(registry, [this] { ++setsLoaded; });
    registry->AddComponent<ColorHolder>();
    world.Step();
  }
  static engine::Color ColourOf(engine::GameObject* runner) { return runner->GetComponent<ColorSelector>()->Color(); }
  static std::string RecordOf(engine::GameObject* runner) {
    auto so = runner->GetComponent<ColorSelector>()->skinSo();
    return so ? so->name : "<none>";
  }
  // The item lives only for the duration of the call, so a listener must not keep the pointer.
  static void Select(const std::string& itemName, UnlockableType type) {
    // Any concrete item: the registry reads only its name.
    Kvh::Unlockables::UnlockableObjectWithCash item;
    item.name = itemName;
    UnlockableObjectBase::OnSelectedUnlockableChange(&item, type);
  }
};

TEST_F(ColorTest, ColourNumbersMapToTheirSetFolders) {
  // Pairs such as 8 and 13 mark the first and last number of a folder. A negative number falls
  // back to folder "0".
  const std::pair<int, const char*> table[] = {{0, "0"},  {5, "0"},  {6, "BlackAndWhite"}, {7, "BlackAndWhite"},
                                               {8, "1"},  {13, "1"}, {14, "2"},            {19, "2"},
                                               {20, "3"}, {-1, "0"}};
  for (const auto& [n, folder] : table) EXPECT_EQ(ColorHolder::FolderOf(n), folder) << n;
}

TEST_F(ColorTest, RunnersTakeTheirEntryBySiblingIndexWithThePlayerFirst) {
  Build(5, 3);
  EXPECT_EQ(setsLoaded, 1);
  // Only the selected entry moves; the others keep their order behind it.
  EXPECT_EQ(Names(ColorHolder::PlayerMaterials), (std::vector<std::string>{"3", "0", "1", "2", "4", "5"}));
  ASSERT_EQ(runners.size(), 6u);
  EXPECT_EQ(runners[0]->name(), "Player");
  for (size_t i = 0; i < runners.size(); ++i) {
    EXPECT_EQ(RecordOf(runners[i]), ColorHolder::PlayerMaterials[i]->name) << "runner " << i;
    EXPECT_EQ(ColourOf(runners[i]), ColorHolder::PlayerMaterials[i]->atlasColor);
    EXPECT_EQ(runners[i]->GetComponent<ColorSelector>()->GetMaterial(), ColorHolder::PlayerMaterials[i]->atlasMaterial);
  }
  // No two runners share a colour, and none looks like grey or an unplaced step.
  for (size_t i = 0; i < runners.size(); ++i) {
    // The limit is a squared distance: 1e-10 stands for colours 1e-5 apart.
    EXPECT_GE(engine::Color::SqrDistance(ColourOf(runners[i]), ColorHolder::NotrColor), 1e-10f);
    EXPECT_GE(engine::Color::SqrDistance(ColourOf(runners[i]), engine::Color::white()), 1e-10f);
    for (size_t j = i + 1; j < runners.size(); ++j) EXPECT_NE(ColourOf(runners[i]), ColourOf(runners[j]));
  }
}

TEST_F(ColorTest, EverySetHoldsAColourForEachRunnerOfARace) {
  for (int n : {0, 5, 6, 7, 8, 13}) {
    ColorHolder::ColorSaveHandle(n);
    // The player and five AI runners need six entries, and the BlackAndWhite set has to provide
    // them too, although only 6 and 7 select it in the table above.
    ASSERT_GE(ColorHolder::PlayerMaterials.size(), 6u) << n;
    EXPECT_EQ(ColorHolder::PlayerMaterials[0]->name, std::to_string(n));
  }
}

TEST_F(ColorTest, ShopColourChangeRecoloursEveryRunnerAtOnce) {
  Build(5, 0);
  ASSERT_EQ(RecordOf(runners[0]), "0");
  Select("9", UnlockableType::Color);
  EXPECT_EQ(setsLoaded, 2);
  // Colour 9 belongs to folder "1", so the whole list is replaced by 8 to 13. With 9 in front, the
  // first AI runner gets 8.
  EXPECT_EQ(Names(ColorHolder::PlayerMaterials), (std::vector<std::string>{"9", "8", "10", "11", "12", "13"}));
  EXPECT_EQ(RecordOf(runners[0]), "9");
  EXPECT_EQ(RecordOf(runners[1]), "8");

  // Other kinds of selection, and a colour item that is no number, change nothing.
  Select("2", UnlockableType::Character);
  Select("2", UnlockableType::Collectible);
  Select("blue", UnlockableType::Color);
  EXPECT_EQ(setsLoaded, 2);
  EXPECT_EQ(RecordOf(runners[0]), "9");
  EXPECT_TRUE(engine::Log::Contains("colour item name 'blue' is not a number"));
}

TEST_F(ColorTest, MaterialFoundByColourWithinTheEqualityThreshold) {
  Build(1, 4);
  // Refers into the static list, so it is valid only until another set is loaded.
  const auto& entry = ColorHolder::PlayerMaterials[2];
  engine::Color nearby = entry->atlasColor;
  // A shift of 5e-6 squares to 2.5e-11, under the 1e-10 limit, and still matches. The further 1e-3
  // squares to about 1e-6 and no longer does.
  nearby.r += 5e-6f;
  EXPECT_EQ(ColorHolder::GetMaterial(nearby), entry->atlasMaterial);
  nearby.r += 1e-3f;
  EXPECT_EQ(ColorHolder::GetMaterial(nearby), nullptr);
  ASSERT_NE(ColorHolder::NotrMaterial, nullptr);
  EXPECT_EQ(ColorHolder::NotrMaterial->atlasColor, ColorHolder::NotrColor);
  EXPECT_EQ(ColorHolder::NotrMaterial->atlasMaterial->color(), ColorHolder::NotrColor);
}

TEST_F(ColorTest, InTheMapArenaEveryRunnerTakesEntryZero) {
  engine::SceneManager::LoadScene(ColorSelector::kSingleColourScene);
  world.Step();
  ASSERT_EQ(engine::SceneManager::ActiveIndex(), 12);
  Build(3, 1);
  // By sibling index the four runners would hold "1", "0", "2" and "3"; in this scene the index is
  // ignored.
  for (auto* r : runners) EXPECT_EQ(RecordOf(r), "1");
}

TEST_F(ColorTest, MissingColourOrSetIsReportedAndNothingBreaks) {
  Build(6, 2);  // seven runners, six colours
  // The list ends at index 5, so the seventh runner gets no record while the sixth still has its
  // own.
  EXPECT_EQ(RecordOf(runners[6]), "<none>");
  EXPECT_TRUE(engine::Log::Contains("no colour entry 6"));
  EXPECT_EQ(RecordOf(runners[5]), "5");

  ColorHolder::ColorSaveHandle(20);  // no set "3" in the content
  EXPECT_TRUE(engine::Log::Contains("no colour set at 'Bundles/ColorBundles/3'"));
  // The failed load empties the list but announces nothing, so runners are not told to look up
  // entries that are gone.
  EXPECT_TRUE(ColorHolder::PlayerMaterials.empty());
  EXPECT_EQ(setsLoaded, 1) << "nothing announced";
  EXPECT_EQ(RecordOf(runners[0]), "2") << "runners keep their colours";
}

}  // namespace
