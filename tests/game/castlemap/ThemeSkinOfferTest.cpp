// The game canvas's offer of the next character skin.
#include <string>

#include "engine/ui/Button.h"
#include "game/results/WinLoseController.h"
#include "game/results/castle/CasttleThemeSkinReward.h"
#include "tests/game/castlemap/CastleWorldsFixture.h"

namespace {

using Kvh::Controllers::UI::WinLoseController;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;

struct OfferCase {
  const char* name;
  // Handed to Claim. When true, closing the offer with either button must also finish the level as
  // a win; when false, OnLevelFinish must stay silent.
  bool beforeEndCanvas;
  const char* press;
  bool grants;
};

const OfferCase kOffers[] = {
    {"claim before the end screen", true, "ClaimButton", true},
    {"claim later", false, "ClaimButton", true},
    {"no thanks before the end screen", true, "NoThanksButton", false},
    {"no thanks later", false, "NoThanksButton", false},
};

}  // namespace

TEST_F(CastleWorldsTest, TheNextCharacterOfferGivesItOnceAndEndsTheLevelWhenItCameFirst) {
  for (const auto& c : kOffers) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(level_scene::Reload(world));
    // It comes during the level, over the race's screen.
    level_scene::StartRace();
    world.Step();
    auto* offer = engine::FindObjectOfType<CasttleThemeSkinReward>(true);
    ASSERT_NE(offer, nullptr) << "no character offer on the game canvas";
    // Taken before the press, so the later checks still mean the character that was offered,
    // whichever one is next by then.
    const auto next = UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character);
    ASSERT_NE(next, nullptr);
    int changes = 0;
    int ends = 0;
    const auto changeToken = UnlockableObjectBase::OnSelectedUnlockableChange.Add(
        [&](UnlockableObjectBase*, UnlockableType t) { changes += t == UnlockableType::Character; });
    // A win adds 1 and a loss 100, so a total of 1 proves exactly one win: two wins would give 2,
    // a single loss 100.
    const auto endToken = WinLoseController::OnLevelFinish.Add([&](bool won) { ends += won ? 1 : 100; });

    // No step runs between this call and the two checks below, so Claim has to open the panel and
    // set its skin before it returns.
    offer->Claim(c.beforeEndCanvas);
    ASSERT_TRUE(offer->Panel->activeInHierarchy());
    ASSERT_EQ(offer->skinObject, next);
    auto* press = offer->Panel->transform()->Find(c.press)->gameObject()->GetComponent<engine::Button>();
    // A double press counts once.
    press->Click();
    press->Click();
    world.Step(2);
    EXPECT_FALSE(offer->Panel->activeSelf());
    EXPECT_EQ(UnlockableObjectBase::StatusOf(UnlockableType::Character, next->index) == UnlockStatus::Selected,
              c.grants);
    EXPECT_EQ(changes, c.grants ? 1 : 0);
    EXPECT_EQ(ends, c.beforeEndCanvas ? 1 : 0);
    // Both handlers capture this pass's local counters by reference, so they must be gone before
    // the pass ends and the next reload raises events.
    UnlockableObjectBase::OnSelectedUnlockableChange.Remove(changeToken);
    WinLoseController::OnLevelFinish.Remove(endToken);
  }
}
