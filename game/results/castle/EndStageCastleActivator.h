#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "game/monetization/framework/IInterstitialBlocker.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine
namespace Kvh::Entity::Collectibles {
class MainCollectible;
}
class CastleRewardCapsule;
struct EndStageCastleBaseSO;

// One castle. At the end of a won level the player's carried blocks fly
// into it and each fills ten pieces, stage by stage, to completion; the
// count is saved per piece.
class EndStageCastleActivator : public engine::Behaviour,
                                public MorvestaFramework::Monetization::Ads::Interstitials::IInterstitialBlocker {
 public:
  // A fill run ended with a reward check: true = a reward is due, false =
  // re-check one not yet taken.
  static inline engine::Event<bool> CastleDone;
  // The fill run of the carousel flight is over.
  static inline engine::Event<> CarouselFillDone;
  static inline engine::Event<> CastleDoneOnFreewalk;
  // The piece mesh has been applied.
  engine::Event<> OnMeshLoaded;

  // Set on the castle template.
  std::vector<engine::Ref<engine::GameObject>> Stages;
  std::vector<engine::Ref<engine::GameObject>> castleColliders;
  std::vector<engine::Ref<engine::MeshFilter>> castlePiecesMesh;
  std::vector<engine::Ref<engine::MeshRenderer>> castlePiecesRenderer;
  // [0] stage 1 opens, [1] stage 2 opens, [2] total pieces, [3] most pieces
  // painted at load.
  std::vector<int> stageLenght;
  engine::Ref<engine::GameObject> castleColliderHolder;
  engine::Ref<engine::GameObject> castleCameraHolder;
  engine::Ref<engine::GameObject> castleClaimCollectibleSpawner;
  engine::Ref<engine::GameObject> ConfettiParticle;
  engine::Ref<engine::SpriteRenderer> collectibleLogo;
  engine::Ref<engine::SpriteRenderer> CollectibleRenderer;
  engine::Ref<engine::Text> castleCollectibleAmountText;
  engine::Ref<engine::Text> castleCompleteText;
  std::vector<engine::Ref<CastleRewardCapsule>> ConnectedRewardCapsules;
  int collectibleIndex = 0;
  // Half of a piece's pop, seconds.
  float duration = 0.1f;
  bool smallCastle = false;
  bool inMap = false;
  bool disableVisual = false;
  engine::Ref<engine::GameObject> disableParts1;
  engine::Ref<engine::GameObject> disableParts2;
  engine::Ref<engine::GameObject> disableParts3;
  std::shared_ptr<engine::Material> checkHoloMat;

  // Run-time state.
  int collectibleMultiplier = 10;
  float collectibleInterractRate = 0.03f;
  int activeIndex = 0;
  int startIndex = 0;
  int targetIndex = 0;
  int activeStage = 0;
  int _aIndex = 0;
  int activeCollectibleIndex = 0;
  glm::vec3 castleScale{1.f};
  glm::vec3 xyz{1.5f};
  std::vector<std::shared_ptr<engine::Material>> targetMaterial;
  std::shared_ptr<EndStageCastleBaseSO> castleSO;
  engine::Ref<engine::Transform> _player;
  engine::Ref<engine::Transform> target;
  bool CastleCompleated = false;
  bool canClaimReward = false;
  bool canCollect = false;
  bool gameEnd = false;
  bool onFreewalk = false;
  bool multiplyBlock = false;
  bool canDisableCollectible = false;
  int visibleDistance = 1000;
  int doubleTapCount = 0;
  int pathDoneCount = 0;
  std::vector<engine::Ref<Kvh::Entity::Collectibles::MainCollectible>> playerCollectibles;

  std::shared_ptr<EndStageCastleBaseSO> GetCastleSO() const { return castleSO; }
  int GetCastleIndex() const { return collectibleIndex; }
  void SetCastleIndex(int i) { collectibleIndex = i; }
  engine::Transform* Target() const { return target.get(); }
  void SetTarget(engine::Transform* t);
  void SetVisibleDistance(int d) { visibleDistance = d; }
  // Found once the castle has looked for the player.
  bool PlayerReady() const { return static_cast<bool>(_player); }

  // The player's flight ended: start a fill run.
  void GetPlayerCollectibles();
  void RvDone(bool doubled);
  // Fills the castle to the end (rewarded).
  void FillCastleWithRv();
  void DisableCollectible(Kvh::Entity::Collectibles::MainCollectible* collectible);
  void InterstitialBlock(bool block);
  void PlayerOnCollectArea();
  void PlayerExitCollectArea();
  void NextCollectibleIndex(int i);
  void DisableCastleAllBricks();
  // The step for piece i: stage openings, pop, paint, completion, run end.
  void ChangeMaterials(int i);
  void OnCarouselRewardDone();
  void SetCollectibleInterractRate();

  // Pieces in total (stageLenght[2]), 0 before set-up.
  int TotalPieces() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FirstOpen();
  void ColorHolderOnColorSet();
  void PaintFilled();
  void LoadMesh();
  void OnCompleteMaterialArrived(std::shared_ptr<engine::Material> material);
  // The fill run's end: counters, analytics and the end routine, once.
  void FillRunEnd();
  void SendCastleNameEvent();
  bool ValidContent() const;
  void CastleCameraPathDone();
  void CastleCameraFillDone();
  engine::Routine WaitForPlayer();
  engine::Routine BlockLoop();
  engine::Routine FillBlock();
  engine::Routine Reveal(int start, int end);
  engine::Routine Pop(engine::Ref<engine::Transform> piece, glm::vec3 pop, float time);
  engine::Routine Explode(float wait);
  engine::Routine OnGameEnd();

  bool subscribed_ = false;
  bool colourSubscribed_ = false;
  bool doubleTapSubscribed_ = false;
  // Set-up found the castle's content sound; without it nothing runs.
  bool ready_ = false;
  // A fill run with blocks is under way; its end is announced once.
  bool runActive_ = false;
  engine::AssetHandle<engine::Material> materialHandle_;
  engine::AssetHandle<engine::Mesh> meshHandle_;
  engine::EventToken claimToken_{};
  bool claimSubscribed_ = false;
  bool blocking_ = false;
  bool endRan_ = false;
  int fillsRunning_ = 0;

  static inline const engine::RunReset reset_{"game.EndStageCastleActivator", [] {
    CastleDone.Clear();
    CarouselFillDone.Clear();
    CastleDoneOnFreewalk.Clear();
  }};
};
