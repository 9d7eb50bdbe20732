/*
 * Picks the cannon mouth a block is shot from, by colour, by position or simply the first one,
 * depending on the visual variant. For the colour variant it listens to events and builds two
 * lists whose order matches the cannon vectors, so an index found in a list is also the index of
 * the cannon. GetRef is the reading side and relies on those lists having been filled. The other
 * variants need no events.
 */
#include "game/gameplay/world/CollectibleDistributionStartPositions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/BlockVisual.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/CanonRotate.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/ColorHolder.h"

namespace Kvh::Entity::Collectibles {

using Controllers::Playables::AIHackHandler;
using Kvh::Save::SaveSystem;
using Passables::CharacterPassableHandler;

namespace {

void TintCannon(engine::Renderer* r, const std::shared_ptr<AtlasHolderSO>& atlas) {
  if (!r || !atlas) return;
  if (auto m = r->material()) m->SetColor("_Cannoncolor", atlas->GetColor());
}

// The atlas belongs to the CanonRotate above the mouth, so the search goes up through the parents.
void AssignCannon(engine::GameObject* mouth, const std::shared_ptr<AtlasHolderSO>& atlas) {
  if (!mouth) return;
  if (auto* cannon = mouth->GetComponentInParent<CanonRotate>()) cannon->SetAtlas(atlas);
}

// Turns any index outside the vector, negative ones included, into null. Callers lean on this: a
// failed name search (-1) or a runner without a cannon simply ends as "no cannon".
template <class T>
T At(const std::vector<T>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void CollectibleDistributionStartPositions::Awake() {
  if (BlockVisual::Value() != 2) return;
  // OnDestroy goes by this flag instead of asking for the variant again, so removal matches what
  // was really added.
  subscribed_ = true;
  DataHolders::ColorHolder::OnColorSet.Add(this, &CollectibleDistributionStartPositions::OnColorSet);
  AIHackHandler::AiReady.Add(this, &CollectibleDistributionStartPositions::OnAiReady);
  CharacterPassableHandler::OnCharacterStageChange.Add(this, &CollectibleDistributionStartPositions::OnStageChange);
  lastStageAtlasHolderSos.clear();
}

void CollectibleDistributionStartPositions::OnDestroy() {
  if (!subscribed_) return;
  DataHolders::ColorHolder::OnColorSet.Remove(this, &CollectibleDistributionStartPositions::OnColorSet);
  AIHackHandler::AiReady.Remove(this, &CollectibleDistributionStartPositions::OnAiReady);
  CharacterPassableHandler::OnCharacterStageChange.Remove(this, &CollectibleDistributionStartPositions::OnStageChange);
}

// Colours and AI runners can become ready in either order; whichever event comes second triggers
// Tint.
void CollectibleDistributionStartPositions::OnColorSet() {
  colorsReady = true;
  if (aiReady) Tint();
}

void CollectibleDistributionStartPositions::OnAiReady() {
  aiReady = true;
  if (colorsReady) Tint();
}

void CollectibleDistributionStartPositions::Tint() {
  // Cleared first because either event may fire again and Tint would otherwise append the runners
  // twice.
  allColor.clear();
  engine::Transform* root = AIHackHandler::Transform.get();
  if (!root) return;
  int i = 0;
  for (auto* selector : root->GetComponentsInChildren<DataHolders::ColorSelector>()) {
    auto atlas = selector->skinSo();
    // Stored even when null, so that positions in allColor keep matching the cannon indices; the
    // name search skips null entries.
    allColor.push_back(atlas);
    TintCannon(At(StageRenderer1, i), atlas);
    TintCannon(At(StageRenderer2, i), atlas);
    AssignCannon(At(StageRef1, i), atlas);
    AssignCannon(At(StageRef2, i), atlas);
    ++i;
  }
}

void CollectibleDistributionStartPositions::OnStageChange(std::shared_ptr<AtlasHolderSO> atlas,
                                                          Environment::ICollectiblePositionHolder*, bool,
                                                          const std::vector<engine::Ref<ICollectible>>&, int stageIndex) {
  if (stageIndex != 2) return;
  // Stage 2 cannons are handed out in order of arrival: the first runner to get there takes cannon
  // 0, the next cannon 1. With more runners than cannons, At returns null and nothing is tinted.
  lastStageAtlasHolderSos.push_back(atlas);
  TintCannon(At(StageRenderer3, lastStageIndex), atlas);
  AssignCannon(At(StageRef3, lastStageIndex), atlas);
  ++lastStageIndex;
}

int CollectibleDistributionStartPositions::GetIndexByCollectiblePosition(int stageIndex, glm::vec3 spot) const {
  engine::Transform* left = At(leftPosition, stageIndex);
  engine::Transform* right = At(rightPosition, stageIndex);
  if (!left || !right) return 0;
  const float l = left->position().x, r = right->position().x;
  const float sections = stageIndex == 2 ? 2.f : 4.f;
  // Guards the division below against a stage of zero width.
  if (r == l) return 0;
  // With ends at x = -8 and 8 and four sections, each is 4 wide, so x = 3 gives 11 / 4 = 2.75 and
  // section 2. The result is not clamped; GetRef leaves the bounds check to At.
  return static_cast<int>((spot.x - l) / ((r - l) / sections));
}

int CollectibleDistributionStartPositions::FindObjectIndexByName(const std::vector<std::shared_ptr<AtlasHolderSO>>& list,
                                                                 const std::string& name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->name == name) return static_cast<int>(i);
  return -1;
}

engine::GameObject* CollectibleDistributionStartPositions::GetRef(int stageIndex, const std::shared_ptr<AtlasHolderSO>& atlas,
                                                                  glm::vec3 spot) const {
  // Variant 1 matches neither branch and keeps 0, the first cannon.
  int k = 0;
  const int variant = BlockVisual::Value();
  // Stage 2 needs its own list because its cannons follow arrival order, while stages 0 and 1
  // follow the order of the runners in the hierarchy.
  if (variant == 2)
    k = FindObjectIndexByName(stageIndex == 2 ? lastStageAtlasHolderSos : allColor, atlas ? atlas->name : "");
  else if (variant == 3)
    k = GetIndexByCollectiblePosition(stageIndex, spot);
  const std::vector<engine::GameObject*>* refs = stageIndex == 0   ? &StageRef1
                                                 : stageIndex == 1 ? &StageRef2
                                                 : stageIndex == 2 ? &StageRef3
                                                                   : nullptr;
  if (!refs) return nullptr;
  // Cannons stand only for the runners and sections the arena was built
  // for; a block beyond them lands on its spot without a shot.
  return At(*refs, k);
}

}  // namespace Kvh::Entity::Collectibles
