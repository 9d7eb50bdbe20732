/*
 * Maps each runner's depth on the track to a horizontal position between barStartPosition and
 * barEndPosition. Start hides the bar and waits for the Playable event; GameStart then gathers
 * runners, colours and track ends, resets the marks and shows it. From there Update feeds the
 * depths to UpdateRunner. The lists run in parallel, so index i means the same runner in
 * characters, spritesCircle, spritesBar, charactersCirclePos and first.
 */
#include "game/ui/CharactersInGameLadderBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/results/EndCube.h"

void CharactersInGameLadderBar::Start() {
  gameObject()->SetActive(false);
  // The bar follows the race from its start.
  engine::Ref<CharactersInGameLadderBar> self(this);
  // The handler holds a Ref rather than a bare this, so it can test whether the bar still exists
  // before calling it.
  playable_ = Kvh::Core::GameManager::Playable.Add([self] {
    if (self) self->GameStart();
  });
}

void CharactersInGameLadderBar::OnDestroy() { Kvh::Core::GameManager::Playable.Remove(playable_); }

int CharactersInGameLadderBar::ShownRunners() const {
  // More runners than images: the extra runners have no mark.
  return static_cast<int>(std::min({characters.size(), spritesCircle.size(), spritesBar.size()}));
}

void CharactersInGameLadderBar::GameStart() {
  auto* hack = engine::FindObjectOfType<Kvh::Controllers::Playables::AIHackHandler>();
  // Runners already set by the scene win; otherwise the direct children of the AIHackHandler
  // object are taken in child order, which fixes their index.
  if (characters.empty() && hack)
    for (int i = 0; i < hack->transform()->childCount(); ++i) characters.emplace_back(hack->transform()->GetChild(i));
  for (int i = 0; i < ShownRunners(); ++i) {
    auto* colours = characters[i] ? characters[i]->gameObject()->GetComponentInChildren<Kvh::DataHolders::ColorSelector>()
                                  : nullptr;
    if (!colours) continue;
    if (spritesCircle[i]) spritesCircle[i]->color = colours->Color();
    if (spritesBar[i]) spritesBar[i]->color = colours->Color();
  }
  if (hack) startPosition = hack->transform()->position().z;
  // The finish: the nearest cube of the end stairs.
  float finish = std::numeric_limits<float>::max();
  for (auto* cube : engine::FindObjectsOfType<Kvh::Entity::Environment::LevelEnd::EndCube>())
    finish = std::min(finish, cube->transform()->position().z);
  // Without any EndCube the previously set endPosition stays, instead of the huge search value.
  if (finish != std::numeric_limits<float>::max()) endPosition = finish;
  charactersCirclePos.assign(characters.size(), barStartPosition);
  first.assign(characters.size(), true);
  gameObject()->SetActive(true);
}

void CharactersInGameLadderBar::Update() {
  for (int i = 0; i < ShownRunners(); ++i)
    if (characters[i]) UpdateRunner(i, characters[i]->position().z);
}

void CharactersInGameLadderBar::UpdateRunner(int i, float z) {
  if (i < 0 || i >= ShownRunners()) return;
  if (charactersCirclePos.size() < characters.size()) charactersCirclePos.resize(characters.size(), barStartPosition);
  if (first.size() < characters.size()) first.resize(characters.size(), true);
  // Measured from the track's start, so a track that does not begin at depth
  // 0 still fills the bar from its left end.
  const float length = endPosition - startPosition + endMargin;
  // The division below needs a length that is not close to zero; otherwise the marks stay where
  // they are.
  if (std::abs(length) < 1e-4f) return;
  const float a = (z - startPosition) / length;
  // With start 0, finish 190 and margin 10 the length is 200, so depth 50 gives a = 0.25 and b =
  // -300 + 0.25 * 600 = -150. The sum of absolute values equals the bar's width only while its
  // start is at or below 0 and its end at or above 0.
  const float b = std::clamp(barStartPosition + a * (std::abs(barStartPosition) + std::abs(barEndPosition)),
                             barStartPosition, barEndPosition);
  // The stored position begins at barStartPosition, so a runner still on the start line would fail
  // this test and its images would not be placed; first lets the initial placement through.
  if (!first[i] && b <= charactersCirclePos[i]) return;
  first[i] = false;
  charactersCirclePos[i] = b;
  if (spritesCircle[i]) {
    auto* rect = engine::RectTransform::Of(spritesCircle[i]->gameObject());
    rect->SetAnchoredPosition({b, rect->anchoredPosition().y});
  }
  if (spritesBar[i]) {
    engine::Transform* t = spritesBar[i]->transform();
    t->SetLocalScale({a, t->localScale().y, 0.f});
  }
}
