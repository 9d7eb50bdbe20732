// The cheer on the in-race screen when the player knocks an AI off the course.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/Interactable.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/localization/KillText.h"
#include "game/localization/TextLists.h"
#include "tests/game/localization/TextsFixture.h"

namespace {

using Kvh::Core::GameManager;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Interactions::Interactable;

// Plays the knock in the real level scene. StartRace picks the player and a single AI, and
// KnockOff then makes one hit the other. Both pointers belong to the loaded scene, so each
// StartRace has to find them again.
struct KillTextTest : TextsTest {
  engine::GameObject* player = nullptr;
  engine::GameObject* ai = nullptr;

  // The level scene in `code`'s language, the race started with the player
  // and one AI, brains off so that they stand where the test puts them.
  void StartRace(const std::string& code) {
    // The language is chosen before the level loads, so its texts come up in that language.
    Select(code);
    ASSERT_TRUE(LoadScene(GameManager::LevelScene(0)));
    world.StepSeconds(0.2f);
    for (auto* brain : engine::FindObjectsOfType<Kvh::Utility::TargetFinder>()) brain->SetEnabled(false);
    engine::Transform* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    ASSERT_NE(root, nullptr);
    // Child 0 of the runners' root is the player and the later children are the AIs.
    player = root->GetChild(0)->gameObject();
    ai = nullptr;
    // Keeps the first active AI and turns the others off, so that no other runner can get in the
    // way of the knock.
    for (int i = 1; i < root->childCount(); ++i) {
      engine::GameObject* g = root->GetChild(i)->gameObject();
      if (!g->activeInHierarchy()) continue;
      if (ai) g->SetActive(false);
      else ai = g;
    }
    // A failed ASSERT only leaves this helper, so callers have to check HasFatalFailure before
    // they go on.
    ASSERT_NE(ai, nullptr);
    // As the start tap does.
    ASSERT_TRUE(UIManager::instance);
    UIManager::instance->StartToGameCanvas();
    GameManager::StartGame();
    world.Step(2);
  }
  // Moves a runner with its controller switched off, so the position is set directly and the
  // controller resumes from the new spot.
  static void Place(engine::GameObject* runner, glm::vec3 at) {
    auto* cc = runner->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    runner->transform()->SetPosition(at);
    cc->SetEnabled(true);
  }
  // The player, carrying more blocks, runs into the AI, which then drops
  // into the fall zone below the course.
  void KnockOff() {
    auto* stack = player->GetComponent<CharacterCollectibleHandler>();
    // Computed before the blocks are added, because they reach the stack over several frames. With
    // 2 blocks carried, the wait ends at 5.
    const int want = stack->ballCount() + 3;
    stack->AddHackyCollectible(3);
    ASSERT_TRUE(world.StepUntil([&] { return stack->ballCount() == want; }, 30));
    const glm::vec3 spot = player->transform()->position();
    // Puts the AI 1.2 units beside the player, and the three frames that follow let the contact
    // register.
    Place(ai, spot + glm::vec3(1.2f, 0.f, 0.f));
    world.Step(3);
    // Checked before the fall, so a missed contact is reported here and not later as a missing
    // cheer.
    ASSERT_NE(ai->GetComponentInChildren<Interactable>()->Hitter(), nullptr) << "the AI was not knocked";
    auto* zone = engine::GameObject::Find("FallZone");
    ASSERT_NE(zone, nullptr);
    Place(ai, zone->transform()->position());
    ASSERT_TRUE(world.StepUntil([&] { return !ai->activeSelf(); }, 30)) << "the AI did not fall";
  }
  // Either clip may accompany a cheer, so the sum of both is compared.
  static int KillSounds() {
    return engine::AudioDevice::PlayCount("Sfx/KillText") + engine::AudioDevice::PlayCount("Sfx/KillTextNoWater");
  }
};

TEST_F(KillTextTest, KnockingAnAiOffShowsACheerOfThePlayersLanguageWithAnEmojiAndASound) {
  ASSERT_TRUE(Boot());
  // Expected lines come from the same path that KillText names, so the test holds no copy of the
  // wording.
  auto table = Kvh::Translation::TextLists::Load(KillText::kPath);
  struct Case {
    const char* code;
    LocaleTable list;
  };
  for (const Case c : {Case{"ms-MY", LocaleTable::Malay}, Case{"en", LocaleTable::English},
                       Case{"ar", LocaleTable::Arabic}, Case{"zh-CN", LocaleTable::Chinese}}) {
    SCOPED_TRACE(c.code);
    StartRace(c.code);
    if (HasFatalFailure()) return;
    auto* cheer = engine::FindObjectOfType<KillText>();
    ASSERT_NE(cheer, nullptr) << "no cheer on the in-race screen";
    ASSERT_TRUE(cheer->smileyAnim);
    EXPECT_FALSE(cheer->smileyAnim->activeSelf());
    const int soundsBefore = KillSounds();

    KnockOff();
    if (HasFatalFailure()) return;
    const auto& lines = table->List(c.list);
    ASSERT_EQ(lines.size(), 9u);
    // Any of the nine lines may be picked, so the check is for membership and not for one fixed
    // text.
    EXPECT_NE(std::find(lines.begin(), lines.end(), cheer->killText->text()), lines.end()) << cheer->killText->text();
    ASSERT_TRUE(cheer->smileyAnim->activeSelf());
    auto sprite = cheer->smileyAnim->GetComponent<engine::Image>()->sprite;
    EXPECT_NE(std::find(cheer->emojis.begin(), cheer->emojis.end(), sprite), cheer->emojis.end());
    EXPECT_EQ(KillSounds(), soundsBefore + 1);
    // The text pops up; the pop's end hides the emoji again.
    world.StepSeconds(0.3f);
    // After 0.3 s the text is at full size and the emoji still shows. One more second is enough
    // for the pop to end.
    EXPECT_FLOAT_EQ(cheer->transform()->localScale().x, 1.f);
    EXPECT_TRUE(cheer->smileyAnim->activeSelf());
    world.StepSeconds(1.f);
    EXPECT_FALSE(cheer->smileyAnim->activeSelf());
  }
}

TEST_F(KillTextTest, WithoutEmojiSpritesTheCheerStillShows) {
  ASSERT_TRUE(Boot());
  StartRace("de");
  if (HasFatalFailure()) return;
  auto* cheer = engine::FindObjectOfType<KillText>();
  ASSERT_NE(cheer, nullptr);
  // Emptied before the knock, so the cheer has no sprite to pick from. The line and the emoji
  // object must appear all the same.
  cheer->emojis.clear();
  KnockOff();
  if (HasFatalFailure()) return;
  const auto& lines = Kvh::Translation::TextLists::Load(KillText::kPath)->List(LocaleTable::German);
  EXPECT_NE(std::find(lines.begin(), lines.end(), cheer->killText->text()), lines.end());
  EXPECT_TRUE(cheer->smileyAnim->activeSelf());
}

}  // namespace
