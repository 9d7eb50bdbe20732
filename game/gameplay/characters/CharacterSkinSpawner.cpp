/*
 * Picks a skin for a character index, loads its model asynchronously and fits it to the runner.
 * SpawnCharacter chooses the bundle and skin and queues a PreviewOperation; when the load
 * completes, SetSkinValues attaches the model and fills instantiatedPreview. GetColorRoutine waits
 * for that field before it paints, so a colour may arrive before, during or after a load.
 * activeOperationList ties these steps together, and DestroyOld takes the old load off it when the
 * selection changes. Each queued load needs its handle released, either in DestroyOld or in
 * OnDestroy.
 */
#include "game/gameplay/characters/CharacterSkinSpawner.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/CollectionRandomiser.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/monetization/purchases/CharacterBundle.h"
#include "game/ui/UnlockableObjectBase.h"

namespace Kvh::Spawners {

using CharacterBundles::CharacterBundle;
using CharacterBundles::CharacterSkinData;
using Unlockables::UnlockableObjectBase;
using Unlockables::UnlockableType;

namespace {

// Goes down `times` levels, taking child 0 at each. A null start or a level without children gives
// null, so callers can chain lookups and test once at the end.
engine::Transform* FirstChild(engine::Transform* t, int times) {
  for (int i = 0; t && i < times; ++i) t = t->childCount() > 0 ? t->GetChild(0) : nullptr;
  return t;
}

}  // namespace

void CharacterSkinSpawner::Awake() {
  activeOperationList.clear();
  // Bundles that were already assigned are kept; the resource folder is read only when the list is
  // empty.
  if (allBundles.empty()) allBundles = engine::Resources::LoadAll<CharacterBundle>("Bundles/CharacterBundles");
  _characterBundle.reset();
  _colorSelector = GetComponent<DataHolders::IColorSelector>();
  _characterCollectibleHandler = GetComponent<Entity::Collectibles::Collectors::CharacterCollectibleHandler>();
  _animationController = GetComponent<Controllers::Playables::AnimationController>();
  if (_colorSelector)
    colorToken_ = _colorSelector->OnColorSet().Add([this](std::shared_ptr<AtlasHolderSO> a) { GetColor(std::move(a)); });
  // The handlers are lambdas, so the returned tokens are kept as the means to remove them later.
  selectionToken_ = UnlockableObjectBase::OnSelectedUnlockableChange.Add(
      [this](UnlockableObjectBase* item, UnlockableType type) { OnUnlockableChange(item, type); });
  if (!_handTrail) _handTrail = engine::Template::Find("PlayerHandTrail");
  playableToken_ = Core::GameManager::Playable.Add([this] { OnGameStart(); });
  sub = true;
}

void CharacterSkinSpawner::Start() { StartRoutine(SpawnSelected()); }

engine::Routine CharacterSkinSpawner::SpawnSelected() {
  co_await engine::NextFrame();
  SpawnCharacter(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character));
}

// Completion callbacks come off first, so a load that finishes late cannot call into this
// destroyed component. Each placed model is destroyed before its handle is released.
void CharacterSkinSpawner::OnDestroy() {
  if (_colorSelector && colorToken_) _colorSelector->OnColorSet().Remove(colorToken_);
  // The sub flag is false if OnGameStart has already removed this subscription.
  if (sub) UnlockableObjectBase::OnSelectedUnlockableChange.Remove(selectionToken_);
  Core::GameManager::Playable.Remove(playableToken_);
  sub = false;
  for (auto& op : activeOperationList) {
    if (op->completed) op->asyncLoadOperation.RemoveCompleted(op->completed);
    if (auto* model = op->instantiatedPreview.get()) engine::Destroy(model->gameObject());
    engine::Addressables::Release(op->asyncLoadOperation);
  }
  activeOperationList.clear();
}

// Skins no longer change with the shop once the race is on.
void CharacterSkinSpawner::OnGameStart() {
  isGameStarted = true;
  if (sub) UnlockableObjectBase::OnSelectedUnlockableChange.Remove(selectionToken_);
  sub = false;
}

void CharacterSkinSpawner::OnUnlockableChange(UnlockableObjectBase* item, UnlockableType type) {
  if (type != UnlockableType::Character || isGameStarted || !isActiveAndEnabled() || !item) return;
  // In the boss scene only the player's own spawner follows the selection.
  if (!isPlayer && engine::SceneManager::ActiveIndex() == kBossScene) return;
  // The old load has to leave the list before SpawnCharacter appends the new one, because
  // DestroyOld works on the list's current operation.
  StartRoutine(DestroyOld());
  SpawnCharacter(item->index);
  // Before any colour arrived there is nothing to paint with yet.
  if (lastAtlasHolder) GetColor(lastAtlasHolder);
}

// The list holds pointers into bundle.characterSkins, so they stay valid only while that bundle is
// alive and its skin vector is unchanged; _characterBundle holds the shared ownership.
void CharacterSkinSpawner::BuildAiList(const CharacterBundle& bundle, int index) {
  _characterSkinData.clear();
  for (const auto& skin : bundle.characterSkins) _characterSkinData.push_back(&skin);
  Utility::CollectionRandomiser::ShuffleList(_characterSkinData, engine::Random::Range(-100, 100));
  const std::string name = std::to_string(index);
  // Names are compared as text, so index 7 removes the skin named "7". A bundle without that index
  // loses nothing.
  std::erase_if(_characterSkinData, [&](const CharacterSkinData* s) { return s->name == name; });
}

void CharacterSkinSpawner::SpawnCharacter(int index) {
  const std::string name = std::to_string(index);
  // Only bundles that have skins to wear are drawn.
  std::vector<std::shared_ptr<CharacterBundle>> dressed;
  for (const auto& b : allBundles)
    if (b && !b->characterSkins.empty()) dressed.push_back(b);
  // With the preference at 1, an AI runner draws a bundle at random on each call, whether or not
  // it contains the index. In the other cases the current bundle stays if it has the index, and
  // otherwise the first one that does is taken.
  if (engine::PlayerPrefs::GetInt(kAiSkinUnlock) == 1 && !isPlayer && !dressed.empty()) {
    _characterBundle = dressed[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(dressed.size())))];
    BuildAiList(*_characterBundle, index);
  } else if (!_characterBundle || !_characterBundle->Skin(name)) {
    auto it = std::find_if(allBundles.begin(), allBundles.end(), [&](const auto& b) { return b && b->Skin(name); });
    if (it == allBundles.end()) {
      // The runner keeps the body it has.
      engine::Log::Error("There is no bundle that contains index with:" + name);
      return;
    }
    _characterBundle = *it;
    BuildAiList(*_characterBundle, index);
  }

  const CharacterSkinData* skin = nullptr;
  if (isPlayer) {
    skin = _characterBundle->Skin(name);
  } else if (!_characterSkinData.empty()) {
    // A bundle with fewer skins than AI runners repeats skins rather than failing.
    const int entry = transform()->GetSiblingIndex() - 1;
    if (entry < 0 || entry >= static_cast<int>(_characterSkinData.size()))
      engine::Log::Warning("Bundle '" + _characterBundle->name + "' has too few skins for AI runner " +
                           std::to_string(entry + 1));
    const int n = static_cast<int>(_characterSkinData.size());
    // The double modulo keeps the result in range for negative entries too, since % keeps the sign
    // in C++. With 3 skins, entry 4 gives 1, and entry -1 (sibling index 0) gives 2.
    skin = _characterSkinData[static_cast<size_t>(((entry % n) + n) % n)];
  }
  // An AI runner gets here when its bundle's only skin was the one left out by BuildAiList.
  if (!skin) {
    engine::Log::Error("Bundle '" + _characterBundle->name + "' has no skin for this runner");
    return;
  }
  currentSkin = skin;
  auto operation = std::make_shared<PreviewOperation>();
  operation->asyncLoadOperation = engine::Addressables::InstantiateAsync(skin->model);
  // The callback holds the operation weakly, because the operation owns the load that holds the
  // callback; a strong capture would close an ownership cycle.
  std::weak_ptr<PreviewOperation> weak = operation;
  operation->completed = operation->asyncLoadOperation.OnCompleted(
      [this, weak](engine::InstanceHandle) {
        if (auto op = weak.lock()) SetSkinValues(op);
      },
      this);
  activeOperationList.push_back(std::move(operation));
}

bool CharacterSkinSpawner::Spawned() const {
  auto last = PreviewOperation::GetLastOperation(activeOperationList);
  return last && last->instantiatedPreview;
}

void CharacterSkinSpawner::SetSkinValues(const std::shared_ptr<PreviewOperation>& operation) {
  // The callback has fired, so the token is cleared and neither OnDestroy nor DestroyOld tries to
  // remove it.
  operation->completed = {};
  engine::GameObject* model = operation->asyncLoadOperation.Result();
  if (!model) return;
  engine::Transform* skinParent = parent.get();
  // With no parent to hang it on, the model is destroyed and instantiatedPreview stays empty, so
  // Spawned does not report it.
  if (!skinParent) {
    engine::Destroy(model);
    return;
  }
  engine::Transform* t = model->transform();
  t->SetParent(skinParent, false);
  t->SetLocalScale(_characterBundle->spawnSize);
  skinParent->SetLocalPosition(_characterBundle->localPosition);
  t->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  if (isPlayer) AddHandTrails(t);
  if (auto* stack = _characterCollectibleHandler.get())
    stack->SetHolder(t, _characterBundle->holderPosition, _characterBundle->holderRotation,
                     _characterBundle->holderScale);
  // Set only after the trails and the stack anchor are in place, because this is what
  // GetColorRoutine waits for and what Spawned reports.
  operation->instantiatedPreview = t;
  RaiseEvent(t);
  // A colour that came before any skin paints this one.
  if (!lastAtlasHolder && _colorSelector && _colorSelector->skinSo()) GetColor(_colorSelector->skinSo());
}

void CharacterSkinSpawner::AddHandTrails(engine::Transform* model) {
  if (!_handTrail) return;
  engine::Transform* hips = model->Find("mixamorig:Hips");
  engine::Transform* spine = hips ? hips->Find("mixamorig:Spine") : nullptr;
  engine::Transform* chest = FirstChild(spine, 2);
  // Index 2 is read below, so the chest needs at least three children. A skeleton with other bone
  // names or fewer branches still works as a skin, just without trails.
  if (!chest || chest->childCount() < 3) {
    engine::Log::Warning("Skin '" + model->gameObject()->name() + "' lacks the hand bones; no hand trails");
    return;
  }
  // Children 0 and 2 of the chest lead to the hands, three levels further down; child 1 is
  // skipped.
  for (int side : {0, 2}) {
    engine::Transform* hand = FirstChild(chest->GetChild(side), 3);
    if (!hand) continue;
    engine::GameObject* trail = engine::Instantiate(_handTrail, hand);
    if (!trail) continue;
    trail->transform()->SetLocalPosition(_characterBundle->handTrailPosition);
    // The bundle gives the rotation as Euler angles in degrees, while glm builds the quaternion
    // from radians.
    trail->transform()->SetLocalRotation(glm::quat(glm::radians(_characterBundle->handTrailRotation)));
    trail->transform()->SetLocalScale(_characterBundle->handTrailScale);
  }
}

// The atlas is remembered so that a later skin can be painted the same way. A paint still waiting
// for its model is stopped, so an older colour cannot land after a newer one.
void CharacterSkinSpawner::GetColor(std::shared_ptr<AtlasHolderSO> atlas) {
  if (!atlas) return;
  lastAtlasHolder = atlas;
  if (colorRoutine.running()) StopRoutine(colorRoutine);
  colorRoutine = StartRoutine(GetColorRoutine(std::move(atlas)));
}

engine::Routine CharacterSkinSpawner::GetColorRoutine(std::shared_ptr<AtlasHolderSO> atlas) {
  co_await engine::WaitUntil([this] { return !activeOperationList.empty(); });
  auto last = PreviewOperation::GetLastOperation(activeOperationList);
  // The waits capture plain pointers: `last` keeps the load alive meanwhile.
  PreviewOperation* op = last.get();
  co_await engine::WaitUntil([op] { return static_cast<bool>(op->instantiatedPreview); });
  engine::Transform* model = last->instantiatedPreview.get();
  // The reference can be empty again if the model was destroyed before this routine resumed.
  if (!model) co_return;
  for (auto* renderer : model->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    if (dynamic_cast<engine::TrailRenderer*>(renderer)) continue;
    // Each material slot gets the same atlas material, and the slot count stays as it was. Trail
    // renderers keep their own materials.
    std::vector<std::shared_ptr<engine::Material>> materials(renderer->sharedMaterials().size(), atlas->atlasMaterial);
    renderer->SetSharedMaterials(std::move(materials));
  }
  // A skin without an animator of its own is moved by the runner's.
  if (auto* animation = _animationController.get())
    if (auto* animator = model->gameObject()->GetComponentInChildren<engine::Animator>(true))
      animation->SetAnimator(animator);
}

engine::Routine CharacterSkinSpawner::DestroyOld() {
  auto last = PreviewOperation::GetLastOperation(activeOperationList);
  if (!last) co_return;
  // The stack anchor goes back under the runner first; left on the model's bones, it would be
  // destroyed along with them.
  if (auto* stack = _characterCollectibleHandler.get()) stack->SetHolder();
  // Taken off the list before any wait, so Spawned and new paint routines no longer see this load;
  // the local pointer keeps it alive until the end.
  std::erase(activeOperationList, last);
  if (!last->instantiatedPreview) {
    // A load still under way loses its callback, so its model is never fitted to the runner. The
    // wait is needed because the instance to destroy exists only once the load is done.
    if (last->completed) last->asyncLoadOperation.RemoveCompleted(last->completed);
    last->completed = {};
    PreviewOperation* op = last.get();
    co_await engine::WaitUntil([op] { return op->asyncLoadOperation.IsDone(); });
  }
  if (engine::GameObject* model = last->asyncLoadOperation.Result()) engine::Destroy(model);
  engine::Addressables::Release(last->asyncLoadOperation);
}

}  // namespace Kvh::Spawners
