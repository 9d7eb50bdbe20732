/*
 * Loads the colour set that belongs to the selected colour and moves that colour to the front, so
 * other code can look colours up by runner index or by value. The choice is read at Start and
 * again on each shop selection. Both routes end in ColorSaveHandle, which raises its event once
 * the list is ordered. The set is static, so a new load replaces it for every user of the class.
 */
#include "game/gameplay/world/ColorHolder.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Shader.h"
#include "game/ui/UnlockableObjectBase.h"

namespace Kvh::DataHolders {

namespace {
using Unlockables::UnlockableObjectBase;
using Unlockables::UnlockableType;

// Compared with a squared distance, so colours match when they are less than 0.00001 apart.
constexpr float kSameColourSqr = 1e-10f;

}  // namespace

int ColorHolder::BaseColor() { return engine::Shader::PropertyToID("_BaseColor"); }

std::shared_ptr<AtlasHolderSO> ColorHolder::GetAtlas(int index) {
  if (index < 0 || index >= static_cast<int>(PlayerMaterials.size())) {
    engine::Log::Error("ColorHolder: no colour entry " + std::to_string(index) + " (the set has " +
                       std::to_string(PlayerMaterials.size()) + ")");
    return nullptr;
  }
  return PlayerMaterials[index];
}

std::shared_ptr<engine::Material> ColorHolder::GetMaterial(engine::Color colour) {
  for (const auto& atlas : PlayerMaterials)
    if (atlas && engine::Color::SqrDistance(atlas->atlasColor, colour) < kSameColourSqr) return atlas->atlasMaterial;
  return nullptr;
}

std::string ColorHolder::FolderOf(int n) {
  if (n == 6 || n == 7) return "BlackAndWhite";
  if (n < 6) return "0";
  // Whole-number division: 8 to 13 give folder 1, and 14 to 19 give folder 2.
  return std::to_string((n - 2) / 6);
}

void ColorHolder::ColorSaveHandle(int n) {
  if (bundle) {
    bundle.reset();
    PlayerMaterials.clear();
  }
  const std::string path = "Bundles/ColorBundles/" + FolderOf(n);
  bundle = engine::Resources::Load<CharacterBundles::ColorBundles>(path);
  if (!bundle) {
    // Nothing to hand out: the runners keep the colours they have.
    engine::Log::Error("ColorHolder: no colour set at '" + path + "'");
    return;
  }
  PlayerMaterials = bundle->atlasMaps;
  const std::string selected = std::to_string(n);
  // The others keep their order: names 0, 1, 2, 3 with 2 selected become 2, 0, 1, 3. Without a
  // match the order stays as loaded.
  std::stable_partition(PlayerMaterials.begin(), PlayerMaterials.end(),
                        [&](const std::shared_ptr<AtlasHolderSO>& a) { return a && a->name == selected; });
  OnColorSet();
}

void ColorHolder::Awake() {
  NotrMaterial = engine::Resources::Load<AtlasHolderSO>("Materials/Notr");
  UnlockableObjectBase::OnSelectedUnlockableChange.Add(this, &ColorHolder::OnSelectedUnlockableChange);
}

void ColorHolder::Start() { ColorSaveHandle(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Color)); }

void ColorHolder::OnDestroy() {
  UnlockableObjectBase::OnSelectedUnlockableChange.Remove(this, &ColorHolder::OnSelectedUnlockableChange);
}

void ColorHolder::OnSelectedUnlockableChange(UnlockableObjectBase* item, UnlockableType type) {
  if (type != UnlockableType::Color || !item) return;
  int n = 0;
  const std::string& text = item->name;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text has to be a number: 7 passes, while 7a stops at the letter and is refused,
  // leaving the current set in place.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("ColorHolder: colour item name '" + text + "' is not a number");
    return;
  }
  ColorSaveHandle(n);
}

}  // namespace Kvh::DataHolders
