/*
 * Runs one castle: it shows the pieces already built, turns the player's blocks into further
 * pieces, saves the progress and ends the level. Start validates the content, reads the saved
 * state from castleSO and leads through FirstOpen to LoadMesh. The end of the portal flight calls
 * GetPlayerCollectibles, BlockLoop throws the blocks one by one, each FillBlock places pieces
 * through ChangeMaterials, and FillRunEnd leads to OnGameEnd. They share activeIndex, the front of
 * the filled pieces. ready_ stays false when the content is unusable and keeps fills from
 * starting, while runActive_ and endRan_ keep a run from ending twice.
 */
#include "game/results/castle/EndStageCastleActivator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/CastleSave.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/analytics/GAEventHandler.h"
#include "game/monetization/framework/InterstitialBlockerStatusChangeEventChannel.h"
#include "game/results/WinLoseController.h"
#include "game/results/castle/CarouselRewardPanel.h"
#include "game/results/castle/CastleCameraHolder.h"
#include "game/results/castle/CastleDoubleTapListener.h"
#include "game/results/castle/CastlePortalPathSlerp.h"
#include "game/results/castle/CastleRewardCanvas.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/results/castle/PlayerCastleMovement.h"
#include "game/ui/UnlockableObjectBase.h"
#include "game/ui/UnlockableType.h"

namespace {

using Kvh::Entity::Collectibles::MainCollectible;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Save::SaveSystem;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
namespace Ads = MorvestaFramework::Monetization::Ads::Interstitials;

// CastleSpawner::kCastleMapScene holds the same scene index; the two have to change together.
constexpr int kCastleMapScene = 11;
constexpr const char* kClaimNotTakenKey = "CastleCollectibleClaimIsNotTaken";
constexpr int kHideParts3From = 325;
constexpr int kRvFillRounds = 200;
constexpr float kFirstTapRate = 0.01f;
constexpr float kFasterTapRate = 0.005f;

CharacterCollectibleHandler* StackOf(engine::Transform* player) {
  return player ? player->GetComponent<CharacterCollectibleHandler>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (auto* o = g.get()) o->SetActive(on);
}

}  // namespace

void EndStageCastleActivator::SetTarget(engine::Transform* t) { target = t; }

int EndStageCastleActivator::TotalPieces() const { return stageLenght.size() > 2 ? stageLenght[2] : 0; }

// Checks once what later code indexes without a test: stageLenght [0] to [3], a renderer for every
// mesh, and Stages and castleColliders [1] and [2]. stageLenght holds the piece counts at which
// stages end, so {40, 90, 150, 150} passes while {40, 40, 150, 150} fails for not rising.
bool EndStageCastleActivator::ValidContent() const {
  const std::string where = "castle '" + gameObject()->name() + "' (index " + std::to_string(collectibleIndex) + ")";
  if (stageLenght.size() < 4) {
    engine::Log::Error(where + ": stageLenght needs 4 entries");
    return false;
  }
  const int total = stageLenght[2];
  if (!(0 < stageLenght[0] && stageLenght[0] < stageLenght[1] && stageLenght[1] < total && stageLenght[3] <= total)) {
    engine::Log::Error(where + ": stageLenght must rise to the total and [3] must not pass it");
    return false;
  }
  if (static_cast<int>(castlePiecesMesh.size()) < total || castlePiecesRenderer.size() != castlePiecesMesh.size()) {
    engine::Log::Error(where + ": needs " + std::to_string(total) + " pieces with a mesh and a renderer each");
    return false;
  }
  if (Stages.size() < 3 || castleColliders.size() < 3) {
    engine::Log::Error(where + ": needs 3 stages and 3 stage colliders");
    return false;
  }
  return true;
}

void EndStageCastleActivator::Awake() {}

void EndStageCastleActivator::Start() {
  visibleDistance = 1000;
  doubleTapCount = 0;
  if (auto* gm = Kvh::Core::GameManager::Instance.get()) gm->castleEndStage = false;
  castleSO = EndStageCastleBaseSO::Load(collectibleIndex);
  if (!castleSO || !ValidContent()) return;
  ready_ = true;
  const int total = stageLenght[2];

  // A castle whose completion was never stored is completed by the next block.
  if (castleSO->Activeindex() >= total && !castleSO->CastleCompleated()) {
    // With a total of 150 the count goes back to 148, leaving pieces 148 and 149; placing 149 is
    // what runs the completion step in ChangeMaterials.
    castleSO->SetActiveindex(total - 2);
    castleSO->SetActiveStage(2);
  }
  activeStage = castleSO->ActiveStage();
  startIndex = castleSO->Activeindex();
  CastleCompleated = castleSO->CastleCompleated();

  // A zero x in themeCastleScale counts as no theme scale, and the small scale is used instead.
  if (!smallCastle)
    castleScale = castleSO->scale;
  else
    castleScale = castleSO->themeCastleScale.x != 0.f ? castleSO->themeCastleScale : castleSO->smallCastleScale;
  // The peak size for Pop, half as large again as the resting size: a scale of 0.2 peaks at 0.3.
  xyz = 1.5f * castleScale;
  if (auto* r = CollectibleRenderer.get()) r->sprite = castleSO->CollectibleSprite;

  // A complete castle opens only after its material has arrived or failed, so FirstOpen and the
  // mesh load run from the callback. The callback goes through a Ref because the castle may be
  // gone by then.
  if (CastleCompleated) {
    const std::string key = castleSO->CompleteMaterials();
    materialHandle_ = engine::Addressables::LoadAssetAsync<engine::Material>(key);
    engine::Ref<EndStageCastleActivator> self = this;
    materialHandle_.OnCompleted(
        [self, key](engine::AssetHandle<engine::Material> h) {
          auto* castle = self.get();
          if (!castle) return;
          auto material = h.Result();
          // A complete castle is shown whatever became of its paint.
          if (!material)
            engine::Log::Error("Castle " + std::to_string(castle->collectibleIndex) + ": completion material '" + key +
                               "' did not load; the castle keeps its own paint");
          castle->OnCompleteMaterialArrived(material);
        },
        this);
  } else {
    targetMaterial = inMap ? castleSO->materials : castleSO->inGameMaterial;
    FirstOpen();
  }

  StartRoutine(WaitForPlayer());
  CastlePortalPathSlerp::OnCastlePortalPathFinish.Add(this, &EndStageCastleActivator::GetPlayerCollectibles);
  subscribed_ = true;
  if (!CastleCompleated) {
    Kvh::DataHolders::ColorHolder::OnColorSet.Add(this, &EndStageCastleActivator::ColorHolderOnColorSet);
    colourSubscribed_ = true;
  }
  if (disableVisual) {
    if (activeStage == 2) SetActive(disableParts1, false);
    if (activeStage == 3) SetActive(disableParts2, false);
    if (castleSO->Activeindex() >= kHideParts3From) SetActive(disableParts3, false);
  }
  canCollect = true;
}

void EndStageCastleActivator::OnCompleteMaterialArrived(std::shared_ptr<engine::Material> material) {
  if (material) {
    targetMaterial.assign(castleSO->materials.size(), material);
  } else {
    targetMaterial = castleSO->materials;
  }
  FirstOpen();
}

// Scales up the pieces of the whole saved stage, not only the filled ones: with stageLenght {40,
// 90, 150, 150} stage 1 shows 90 pieces even if 60 are filled. The clamp keeps a saved stage
// outside 0 to 3 from indexing past the table.
void EndStageCastleActivator::FirstOpen() {
  const int shown = std::min(stageLenght[std::clamp(activeStage, 0, 3)], static_cast<int>(castlePiecesMesh.size()));
  for (int i = 0; i < shown; ++i) {
    if (activeStage > 0) {
      SetActive(castleColliders[1], true);
      SetActive(Stages[1], true);
    }
    if (activeStage > 1) {
      SetActive(castleColliders[2], true);
      SetActive(Stages[2], true);
    }
    if (auto* piece = castlePiecesMesh[static_cast<size_t>(i)].get()) piece->transform()->SetLocalScale(castleScale);
  }
  // PaintFilled reads activeIndex, so it must be set before either call below.
  activeIndex = castleSO->Activeindex();
  LoadMesh();
  ColorHolderOnColorSet();
}

void EndStageCastleActivator::LoadMesh() {
  const std::string key = castleSO->addressableMesh.RuntimeKey();
  meshHandle_ = engine::Addressables::LoadAssetAsync<engine::Mesh>(key);
  engine::Ref<EndStageCastleActivator> self = this;
  meshHandle_.OnCompleted(
      [self, key](engine::AssetHandle<engine::Mesh> h) {
        auto* castle = self.get();
        if (!castle) return;
        auto mesh = h.Result();
        if (!mesh) {
          engine::Log::Error("Castle " + std::to_string(castle->collectibleIndex) + ": piece mesh '" + key +
                             "' did not load");
        } else {
          const std::vector<std::shared_ptr<engine::Material>> holo(
              static_cast<size_t>(std::max(1, mesh->subMeshCount())), castle->checkHoloMat);
          for (size_t i = 0; i < castle->castlePiecesMesh.size(); ++i) {
            if (auto* f = castle->castlePiecesMesh[i].get()) f->SetMesh(mesh);
            if (auto* r = castle->castlePiecesRenderer[i].get()) r->SetSharedMaterials(holo);
          }
        }
        engine::Addressables::Release(castle->meshHandle_);
        // Cleared so that OnDisable does not release the same handle a second time.
        castle->meshHandle_ = {};
        // Raised after a failed load too, since CastleSpawner counts these reports towards
        // AllLoaded.
        castle->OnMeshLoaded();
        // The hologram material has just covered the renderers, so the filled pieces need their
        // paint again.
        castle->PaintFilled();
      },
      this);
}

// Pieces from activeIndex on keep the hologram look: with activeIndex 60 and stageLenght[3] at
// 150, only 0 to 59 are painted.
void EndStageCastleActivator::PaintFilled() {
  const int n = std::min({activeIndex, stageLenght[3], static_cast<int>(castlePiecesRenderer.size())});
  for (int i = 0; i < n; ++i)
    if (auto* r = castlePiecesRenderer[static_cast<size_t>(i)].get()) r->SetSharedMaterials(targetMaterial);
}

void EndStageCastleActivator::ColorHolderOnColorSet() {
  if (!ready_) return;
  // In a level an unfinished castle takes the material of the current atlas in every slot; map
  // castles and complete ones keep their own.
  if (!inMap && !CastleCompleated) {
    if (auto atlas = Kvh::DataHolders::ColorHolder::GetAtlas(0)) {
      targetMaterial.assign(castleSO->materials.size(), atlas->atlasMaterial);
    }
  }
  PaintFilled();
}

// Looks again each frame until PlayerReady() holds. The map scene prefers PlayerCastleMovement and
// falls back to PlayerMovement, which is what a level uses.
engine::Routine EndStageCastleActivator::WaitForPlayer() {
  while (!PlayerReady()) {
    engine::Transform* found = nullptr;
    if (engine::SceneManager::ActiveIndex() == kCastleMapScene) {
      if (auto* m = engine::FindObjectOfType<PlayerCastleMovement>()) found = m->transform();
    }
    if (!found) {
      if (auto* m = engine::FindObjectOfType<Kvh::Actions::Movement::PlayerMovement>()) found = m->transform();
    }
    if (found) _player = found;
    if (!PlayerReady()) co_await engine::NextFrame();
  }
}

// The count decides which flight notice starts a run: at 0 it runs and the count becomes 1, at 1
// it is ignored, at 2 it runs again. A finished carousel fill adds one by itself, turning 1 into
// 2, so the level's later flight is not lost.
void EndStageCastleActivator::GetPlayerCollectibles() {
  if (!ready_) return;
  if (auto* gm = Kvh::Core::GameManager::Instance.get()) gm->castleEndStage = true;
  // The second notice is ignored, unless a carousel fill without reward
  // counted itself in meanwhile.
  if (pathDoneCount++ == 1) return;
  visibleDistance = 1500;
  endRan_ = false;
  startIndex = castleSO->Activeindex();
  activeCollectibleIndex = UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible);
  if (activeCollectibleIndex == collectibleIndex) {
    CastleCameraPathDone();
    SetActive(castleClaimCollectibleSpawner, true);
    // Lifted by OnGameEnd, or by OnDestroy when the castle goes first.
    InterstitialBlock(true);
  } else {
    SetActive(castleColliderHolder, false);
  }
  // Once for the castle's lifetime: a second subscription would step the
  // rate twice for one double tap.
  if (!doubleTapSubscribed_) {
    CastleDoubleTapListener::onDoubleTap.Add(this, &EndStageCastleActivator::SetCollectibleInterractRate);
    doubleTapSubscribed_ = true;
  }
  StartRoutine(BlockLoop());
}

void EndStageCastleActivator::RvDone(bool doubled) {
  if (doubled) multiplyBlock = true;
  GetPlayerCollectibles();
}

// Gathers the stack's blocks, then releases them from the last child to the first: three blocks go
// as 2, 1, 0. Before each block it checks whether the player has left the collect area or the
// castle is complete, and stops if so. A castle that does not belong to the selected skin only
// switches its colliders off.
engine::Routine EndStageCastleActivator::BlockLoop() {
  activeCollectibleIndex = UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible);
  CharacterCollectibleHandler* stack = StackOf(_player.get());
  if (collectibleIndex != activeCollectibleIndex) {
    SetActive(castleColliderHolder, false);
    co_return;
  }
  engine::Ref<CharacterCollectibleHandler> stackRef = stack;
  if (multiplyBlock && stack) {
    // Adds as many blocks as ballCount() reports. The wait comes before the holder's children are
    // read, and the handler is fetched again afterwards since it may be gone.
    stack->AddHackyCollectible(stack->ballCount());
    co_await engine::Wait(0.5f);
    stack = stackRef.get();
  }
  playerCollectibles.clear();
  auto* holder = stack ? stack->GetHolder() : nullptr;
  if (holder) {
    engine::Transform* anchor = holder->holderTransform();
    auto atlas = Kvh::DataHolders::ColorHolder::GetAtlas(0);
    for (int i = 0; i < anchor->childCount(); ++i) {
      auto* block = anchor->GetChild(i)->GetComponent<MainCollectible>();
      if (!block) continue;
      if (atlas) {
        block->SetColor(atlas->atlasColor, atlas->atlasMaterial);
        block->SetStartColor(atlas->atlasColor, atlas->atlasMaterial);
      }
      if (SaveSystem::SnowRace() == 1) block->EnableRenderers();
      playerCollectibles.emplace_back(block);
    }
  }
  targetIndex = static_cast<int>(playerCollectibles.size());
  // With no block there is no fill that could end the run, so the end is started here, except in
  // free walk.
  if (targetIndex == 0) {
    if (!onFreewalk) StartRoutine(OnGameEnd());
    co_return;
  }
  runActive_ = true;
  canDisableCollectible = true;
  for (int i = targetIndex - 1; i >= 0; --i) {
    if (!canCollect) co_return;
    if (CastleCompleated) {
      if (onFreewalk) CastleDoneOnFreewalk();
      StartRoutine(OnGameEnd());
      StartRoutine(Explode(0.5f));
      SetActive(castleColliderHolder, false);
      co_return;
    }
    auto* block = playerCollectibles[static_cast<size_t>(i)].get();
    if (!block) continue;
    if (auto* s = stackRef.get()) s->ReleaseCollectibleToCastle(block);
    Kvh::Utility::KvhVib::Vibrate(VibType::Light);
    if (auto* sound = Kvh::Core::SoundManager::instance.get()) sound->PlayDropSound();
    // _aIndex is the piece a fill handled last, so each block flies to where building is going on.
    const int piece = std::clamp(_aIndex, 0, static_cast<int>(castlePiecesMesh.size()) - 1);
    if (auto* p = castlePiecesMesh[static_cast<size_t>(piece)].get())
      block->GetCollectibleCastle(p->transform()->parent(), p->transform()->localPosition());
    block->CollectibleColliderEnable();
    StartRoutine(FillBlock());
    // The rate is read anew for each wait, so a double tap speeds up the rest of a running throw.
    co_await engine::Wait(collectibleInterractRate);
  }
  SetActive(castleColliderHolder, false);
  // A block lost on the way (a snow ball drops some) fills nothing: the run
  // still ends once the blocks that did arrive are in.
  co_await engine::WaitUntil([this] { return fillsRunning_ == 0; });
  if (runActive_) FillRunEnd();
}

// With the front at 10 and a multiplier of 5, the first fill walks 10 to 14 and raises the front
// to 15. A second fill started meanwhile also begins at 10, but sees its bound move from 15 to 20
// and goes on to 19. Two blocks thus advance the castle by ten pieces although their fills
// overlap.
engine::Routine EndStageCastleActivator::FillBlock() {
  // Counted while it runs, also when it is stopped half-way.
  struct Running {
    // A Ref, because the destructor can run after the castle is gone.
    engine::Ref<EndStageCastleActivator> castle;
    explicit Running(EndStageCastleActivator* c) : castle(c) { ++c->fillsRunning_; }
    ~Running() {
      if (auto* c = castle.get()) --c->fillsRunning_;
    }
  } running(this);
  const int total = stageLenght[2];
  int i = activeIndex;
  // Each fill runs up to the front as it stands at every step, so a fill
  // ends only after the one before it has raised the front.
  while (i < std::min(total, activeIndex + collectibleMultiplier)) {
    _aIndex = i;
    if (CastleCompleated) co_return;
    ChangeMaterials(i);
    // Saved piece by piece: a kill mid-block keeps every piece placed.
    if (!CastleCompleated && castleSO->Activeindex() < i + 1) castleSO->SetActiveindex(i + 1);
    co_await engine::Wait(collectibleInterractRate);
    ++i;
  }
  activeIndex += collectibleMultiplier;
  // The front itself may pass the total, as in 98 + 5 = 103 of 100, so the stored count is capped;
  // the comparison keeps it from being lowered.
  if (castleSO->Activeindex() < activeIndex) castleSO->SetActiveindex(std::min(activeIndex, total));
}

// Places piece i and takes whatever step falls on it, which is why callers pass every index in
// turn: skipping i == stageLenght[0] would leave stage 1 closed, and skipping the last piece would
// leave the castle incomplete.
void EndStageCastleActivator::ChangeMaterials(int i) {
  if (!ready_ || i < 0 || i >= TotalPieces()) return;
  if (i == stageLenght[0]) {
    SetActive(castleColliders[1], true);
    SetActive(Stages[1], true);
    castleSO->SetActiveStage(1);
    StartRoutine(Reveal(stageLenght[0], stageLenght[1]));
  } else if (i == stageLenght[1]) {
    SetActive(castleColliders[2], true);
    SetActive(Stages[2], true);
    castleSO->SetActiveStage(2);
    StartRoutine(Reveal(stageLenght[1], stageLenght[2]));
  }
  if (auto* p = castlePiecesMesh[static_cast<size_t>(i)].get()) StartRoutine(Pop(p->transform(), xyz, duration));
  if (auto* r = castlePiecesRenderer[static_cast<size_t>(i)].get()) r->SetSharedMaterials(targetMaterial);

  const int total = stageLenght[2];
  if (i + 1 == total && !castleSO->CastleCompleated()) {
    castleSO->SetCastleCompleated(true);
    canClaimReward = true;
    castleSO->SetActiveindex(total);
    castleSO->SetActiveStage(3);
    CastleCompleated = true;
    StartRoutine(Explode(0.5f));
    SetActive(ConfettiParticle, true);
    SaveSystem::SetTotalCompletedCastle(SaveSystem::TotalCompletedCastle() + 1);
    if (!targetMaterial.empty() && targetMaterial[0]) castleSO->SetCompleteMaterials(targetMaterial[0]->name());
    // The blocks left over have nothing to fill: the run ends here.
    FillRunEnd();
    return;
  }
  // Ends the run as the last block begins: startIndex 20, multiplier 5 and three blocks give 20 +
  // 5 * 2 = 30, reached when two fills are done. With one block the limit is startIndex itself, so
  // its first piece ends the run. The cap at total - 1 covers more blocks than the castle needs.
  if (runActive_ && activeIndex >= std::min(startIndex + collectibleMultiplier * (targetIndex - 1), total - 1))
    FillRunEnd();
}

// Completion, the last block and the tail of BlockLoop can each ask for the end; clearing
// runActive_ makes the later requests do nothing.
void EndStageCastleActivator::FillRunEnd() {
  if (!runActive_) return;
  runActive_ = false;
  Achievement::Saves::CastleSave::Add(1);
  SendCastleNameEvent();
  StartRoutine(OnGameEnd());
}

void EndStageCastleActivator::SendCastleNameEvent() {
  engine::Ref<EndStageCastleActivator> self = this;
  Invoke("CastleName", 0.f, [self] {
    auto* castle = self.get();
    if (!castle) return;
    auto item = UnlockableObjectBase::Load(UnlockableType::Collectible, castle->collectibleIndex);
    if (!item) {
      engine::Log::Error("Castle " + std::to_string(castle->collectibleIndex) + ": no block skin 'Unlockables/Collectible/" +
                         std::to_string(castle->collectibleIndex) + "'");
      return;
    }
    AllDesignEvent::ShowScreenEvent("Castle " + item->collectibleName + " Complete", 1);
    // The distance must be taken before the stored level is overwritten: level 42 with 37 stored
    // gives 5.
    GAEventHandler::CastleCompleted(item->collectibleName, SaveSystem::Level() - SaveSystem::LasCastleCompletionLevel());
    SaveSystem::SetLasCastleCompletionLevel(SaveSystem::Level());
  });
}

// For start 10 and end 16, pieces 10 to 13 pop together, then 14 and 15 in a step each.
engine::Routine EndStageCastleActivator::Reveal(int start, int end) {
  // Four pieces a step while four remain, then one.
  for (int i = start; i < end; ++i) {
    const int last = i < end - 3 ? i + 3 : i;
    for (; i <= last; ++i)
      if (auto* p = castlePiecesMesh[static_cast<size_t>(i)].get()) StartRoutine(Pop(p->transform(), xyz, duration));
    // The inner loop stops one past the last piece; stepping back keeps the outer ++i from
    // skipping one.
    --i;
    co_await engine::Wait(collectibleInterractRate);
  }
}

engine::Routine EndStageCastleActivator::Pop(engine::Ref<engine::Transform> piece, glm::vec3 pop, float time) {
  float t = 0.f;
  bool first = true;
  while (true) {
    if (!first) t += engine::Time::deltaTime();
    first = false;
    auto* p = piece.get();
    if (!p) co_return;
    const glm::vec3 base = t > time ? castleScale : glm::vec3(0.f);
    if (t >= 2.f * time) {
      p->SetLocalScale(base);
      co_return;
    }
    const float k = time > 0.f ? std::clamp((time - std::abs(t - time)) / time, 0.f, 1.f) : 1.f;
    p->SetLocalScale(base + (pop - base) * k);
    co_await engine::NextFrame();
  }
}

engine::Routine EndStageCastleActivator::Explode(float wait) {
  engine::Ref<CharacterCollectibleHandler> stack = StackOf(_player.get());
  co_await engine::Wait(wait);
  if (auto* s = stack.get()) {
    const glm::vec3 from = transform()->position() + glm::vec3(-5.f, -3.f, -2.f);
    s->JustExplodeCollectibles(800.f, from, 50.f, false);
  }
}

engine::Routine EndStageCastleActivator::OnGameEnd() {
  // Once per fill run: the completion and the block loop may both ask.
  if (endRan_) co_return;
  endRan_ = true;
  InterstitialBlock(false);
  // The carousel route returns without setting gameEnd, so the level's own run can still end the
  // level afterwards.
  if (CarouselRewardPanel::OnCorouselCastle == 1) {
    co_await engine::Wait(1.f);
    CastleCameraFillDone();
    co_await engine::Wait(2.f);
    if (canClaimReward) {
      if (!claimSubscribed_) {
        CastleRewardCanvas::OnRewardClaimDone.Add(this, &EndStageCastleActivator::OnCarouselRewardDone);
        claimSubscribed_ = true;
      }
      CastleDone(true);
    } else {
      CarouselFillDone();
      ++pathDoneCount;
    }
    co_return;
  }
  if (gameEnd) co_return;
  gameEnd = true;
  co_await engine::Wait(2.f);
  CastleCameraFillDone();
  const int notTaken = engine::PlayerPrefs::GetInt(kClaimNotTakenKey, 0);
  // The old value decides below: at 0, 1 or 2 only an earned reward raises CastleDone, with true;
  // from 3 on it is raised with false, even without a reward.
  engine::PlayerPrefs::SetInt(kClaimNotTakenKey, notTaken + 1);
  // With nobody to take the reward over, the level still ends.
  if ((notTaken >= 3 || canClaimReward) && CastleDone.HasSubscribers())
    CastleDone(notTaken < 3);
  else
    Kvh::Controllers::UI::WinLoseController::OnLevelEnd(true);
}

void EndStageCastleActivator::OnCarouselRewardDone() {
  CastleRewardCanvas::OnRewardClaimDone.Remove(this, &EndStageCastleActivator::OnCarouselRewardDone);
  claimSubscribed_ = false;
  // The reward is taken: the level's own flight runs a fill run of its own
  // (which ends the level) and offers no second reward.
  canClaimReward = false;
  // Lets the next flight notice find 2 and start a run; at 1 it would be ignored.
  ++pathDoneCount;
  CarouselFillDone();
}

// Builds the rest of the castle in a single call with no waits between rounds. In the map scene
// the round that finds the castle full raises CastleDone, which happens at once if it was full
// already.
void EndStageCastleActivator::FillCastleWithRv() {
  if (!ready_) return;
  const int total = stageLenght[2];
  for (int round = 0; round < kRvFillRounds; ++round) {
    if (activeIndex >= total) {
      if (engine::SceneManager::ActiveIndex() == kCastleMapScene) CastleDone(true);
      return;
    }
    // Every piece crossed takes its step, so the stages open and the castle
    // completes wherever the count started.
    const int to = std::min(total, activeIndex + collectibleMultiplier);
    for (int i = activeIndex; i < to; ++i) ChangeMaterials(i);
    activeIndex += collectibleMultiplier;
    if (castleSO->Activeindex() < activeIndex) castleSO->SetActiveindex(std::min(activeIndex, total));
  }
}

void EndStageCastleActivator::DisableCollectible(MainCollectible* collectible) {
  if (!canDisableCollectible || !collectible) return;
  std::erase_if(playerCollectibles, [collectible](const auto& c) { return c.get() == collectible; });
  collectible->gameObject()->SetActive(false);
}

void EndStageCastleActivator::InterstitialBlock(bool block) {
  blocking_ = block;
  Ads::InterstitialBlockerStatusChangeEventChannel::Invoke(this, block);
}

void EndStageCastleActivator::PlayerOnCollectArea() {
  canCollect = true;
  if (ready_) StartRoutine(BlockLoop());
}

// BlockLoop polls this flag before each block, so blocks already thrown still fill their pieces.
void EndStageCastleActivator::PlayerExitCollectArea() { canCollect = false; }

void EndStageCastleActivator::NextCollectibleIndex(int i) {
  if (i != collectibleIndex) return;
  // Outside the carousel route, OnGameEnd then returns before it can end a level.
  gameEnd = true;
  if (CastleCompleated && UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible) == collectibleIndex)
    CastleDoneOnFreewalk();
  onFreewalk = true;
}

void EndStageCastleActivator::DisableCastleAllBricks() {
  auto* player = _player.get();
  if (!player) return;
  const glm::vec3 d = player->position() - transform()->position();
  // visibleDistance is compared as a squared distance: 1000 hides the castle beyond about 31.6
  // units, 1500 beyond about 38.7.
  const bool visible = glm::dot(d, d) <= static_cast<float>(visibleDistance);
  if (auto* l = collectibleLogo.get()) l->SetEnabled(visible);
  if (auto* t = castleCollectibleAmountText.get()) t->SetEnabled(visible);
  if (auto* t = castleCompleteText.get()) t->SetEnabled(visible);
  for (auto& r : castlePiecesRenderer)
    if (auto* p = r.get()) p->SetEnabled(visible);
}

// The rate is the wait between steps, so smaller is faster: the first double tap sets 0.01, the
// second and later ones 0.005.
void EndStageCastleActivator::SetCollectibleInterractRate() {
  const int taken = doubleTapCount++;
  if (taken == 0) {
    GAEventHandler::CastleDoubleTap(1);
    collectibleInterractRate = kFirstTapRate;
  }
  if (doubleTapCount >= 2) {
    GAEventHandler::CastleDoubleTap(2);
    collectibleInterractRate = kFasterTapRate;
  }
}

// Switches the labels' objects on and off, while DisableCastleAllBricks switches their components,
// so neither undoes the other.
void EndStageCastleActivator::Update() {
  if (!ready_ || !_player) return;
  if (CastleCompleated) {
    if (auto* t = castleCompleteText.get()) t->gameObject()->SetActive(true);
    if (auto* t = castleCollectibleAmountText.get()) {
      t->gameObject()->SetActive(false);
      t->SetText("Completed");
    }
  } else {
    if (auto* t = castleCompleteText.get()) t->gameObject()->SetActive(false);
    if (auto* t = castleCollectibleAmountText.get())
      t->SetText(std::to_string(activeIndex) + "/" + std::to_string(stageLenght[2]));
  }
}

void EndStageCastleActivator::CastleCameraPathDone() {
  auto* holder = castleCameraHolder.get();
  if (auto* camera = holder ? holder->GetComponent<CastleCameraHolder>() : nullptr) camera->CastlePathDone();
}

void EndStageCastleActivator::CastleCameraFillDone() {
  auto* holder = castleCameraHolder.get();
  if (auto* camera = holder ? holder->GetComponent<CastleCameraHolder>() : nullptr) camera->CastleFillDone();
}

// A load still held when the castle is switched off is given up here; a finished mesh load has
// already cleared its handle.
void EndStageCastleActivator::OnDisable() {
  if (materialHandle_.IsValid()) engine::Addressables::Release(materialHandle_);
  if (meshHandle_.IsValid()) engine::Addressables::Release(meshHandle_);
  materialHandle_ = {};
  meshHandle_ = {};
}

// Each flag mirrors a subscription that was made, so a castle that failed ValidContent has nothing
// to remove.
void EndStageCastleActivator::OnDestroy() {
  if (subscribed_)
    CastlePortalPathSlerp::OnCastlePortalPathFinish.Remove(this, &EndStageCastleActivator::GetPlayerCollectibles);
  if (colourSubscribed_)
    Kvh::DataHolders::ColorHolder::OnColorSet.Remove(this, &EndStageCastleActivator::ColorHolderOnColorSet);
  if (doubleTapSubscribed_)
    CastleDoubleTapListener::onDoubleTap.Remove(this, &EndStageCastleActivator::SetCollectibleInterractRate);
  if (claimSubscribed_)
    CastleRewardCanvas::OnRewardClaimDone.Remove(this, &EndStageCastleActivator::OnCarouselRewardDone);
  // A castle gone mid-run must not keep the interstitials away.
  if (blocking_) InterstitialBlock(false);
}
