/*
 * Builds a block's look in two strands that may finish in either order. SpawnCollectible finds the
 * skin data and starts an asynchronous model load, whose completion in SetSkinValues places the
 * model and stores its renderer. ChangeMaterial can be called before that, so its routine waits
 * for the renderer before it fills the colour slot.
 */
#include "game/gameplay/characters/CollectibleSkinSpawner.h"

#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/ui/CollectibleSkinData.h"

namespace Kvh::Spawners {

namespace {

// The squared distance over all four channels must stay below 1e-10, a total difference of
// 0.00001, so rounding does not make equal colours differ.
bool SameColor(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void CollectibleSkinSpawner::Awake() {
  _collectibleSkinDataSO.reset();
  snowballStage = Save::SaveSystem::SnowRace() == 1 && Save::SaveSystem::SnowRetest() == 3;
}

void CollectibleSkinSpawner::OnDestroy() {
  if (collectibleHandle.IsValid()) engine::Addressables::Release(collectibleHandle);
}

void CollectibleSkinSpawner::SpawnCollectible(int index, float& height) {
  const std::string name = std::to_string(index);
  if (!_collectibleSkinDataSO || _collectibleSkinDataSO->name != name) {
    const std::string path = snowballStage ? "Collectibles/Snow" : "Collectibles/" + name;
    _collectibleSkinDataSO = engine::Resources::Load<CharacterBundles::CollectibleSkinData>(path);
    if (!_collectibleSkinDataSO) engine::Log::Error("No block skin at '" + path + "'");
  }
  // The block keeps its own hold on the data, because another block's Awake may clear the shared
  // cache before this model has loaded.
  data_ = _collectibleSkinDataSO;
  if (!data_) return;
  // Written before the model check, so a block that is set up again still gets its height.
  height = data_->height;
  // A block set up again keeps the model it has.
  if (collectibleHandle.IsValid() || data_->model.empty()) return;
  collectibleHandle = engine::Addressables::InstantiateAsync(data_->model);
  collectibleHandle.OnCompleted([this](engine::InstanceHandle h) { SetSkinValues(h); }, this);
}

void CollectibleSkinSpawner::SetSkinValues(engine::InstanceHandle handle) {
  engine::GameObject* model = handle.Result();
  if (!model || !data_) return;
  if (!parent) {
    engine::Destroy(model);
    return;
  }
  engine::Transform* t = model->transform();
  // The parent comes first, since the scale, position and rotation below are local to it.
  t->SetParent(parent, false);
  t->SetLocalScale(data_->spawnSize);
  t->SetLocalPosition(data_->localPosition);
  t->SetLocalRotation(data_->localRotation);
  skinTransform = t;
  engine::Transform* first = t->childCount() > 0 ? t->GetChild(0) : nullptr;
  _renderer = first ? first->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!_renderer) engine::Log::Warning("Block skin '" + data_->name + "' has no mesh on its first child");
  // The renderer stays stored though disabled, so a waiting ApplyMaterial can still finish.
  if (auto* r = _renderer.get(); r && Save::SaveSystem::SnowRace() == 1 && !snowballStage) r->SetEnabled(false);
}

void CollectibleSkinSpawner::ChangeMaterial(std::shared_ptr<engine::Material> m, engine::Color color) {
  material = m;
  // Stops the earlier routine so that an older material cannot land after a newer one. An inactive
  // block merely records the material.
  if (materialRoutine_.running()) StopRoutine(materialRoutine_);
  if (isActiveAndEnabled()) materialRoutine_ = StartRoutine(ApplyMaterial(std::move(m), color));
}

engine::Routine CollectibleSkinSpawner::ApplyMaterial(std::shared_ptr<engine::Material> m, engine::Color color) {
  if (!_renderer) co_await engine::WaitUntil([this] { return static_cast<bool>(_renderer); });
  auto* r = _renderer.get();
  if (!r || !data_) co_return;
  std::vector<std::shared_ptr<engine::Material>> slots = r->sharedMaterials();
  const int slot = data_->materialIndex;
  if (slot < 0 || slot >= static_cast<int>(slots.size())) {
    engine::Log::Warning("Block skin '" + data_->name + "': no material slot " + std::to_string(slot));
    co_return;
  }
  // The other slots are written back unchanged, so the model's remaining parts keep their
  // materials.
  slots[static_cast<size_t>(slot)] = m;
  r->SetSharedMaterials(slots);
  if (!snowballStage || SameColor(color, DataHolders::ColorHolder::NotrColor)) co_return;
  float h = 0.f, s = 0.f, v = 0.f;
  engine::Color::RGBToHSV(color, h, s, v);
  if (!snowMaterial_) snowMaterial_ = engine::Material::Create("SnowBlock", "Lit");
  // Hue and brightness stay while saturation is fixed: HSV (0.6, 0.9, 0.8) becomes (0.6, 0.25,
  // 0.8).
  snowMaterial_->SetColor(engine::Color::HSVToRGB(h, 0.25f, v, true));
  r->SetSharedMaterial(snowMaterial_);
}

}  // namespace Kvh::Spawners
