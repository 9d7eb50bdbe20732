#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/ColorBundles.h"
#include "game/ui/UnlockableType.h"

namespace engine {
class Material;
}
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}

namespace Kvh::DataHolders {

// The colours in play in this scene: the set that follows the shop's colour
// selection, ordered so that the selected colour comes first (the player is
// runner 0), and the neutral grey. The statics outlive scene loads; each
// scene's registry reloads them.
class ColorHolder : public engine::Behaviour {
 public:
  // A colour set has been loaded and ordered.
  static inline engine::Event<> OnColorSet;
  // Entry 0 is the player's colour, entries 1.. go to the AI runners by their
  // position; empty before the first load.
  static inline std::vector<std::shared_ptr<AtlasHolderSO>> PlayerMaterials;
  static inline std::shared_ptr<AtlasHolderSO> NotrMaterial;
  static constexpr engine::Color NotrColor{0.632f, 0.632f, 0.632f, 1.f};
  static inline std::shared_ptr<CharacterBundles::ColorBundles> bundle;

  // The shader property id of "_BaseColor".
  static int BaseColor();

  // Entry `index` of PlayerMaterials; null (and an error) when out of range.
  static std::shared_ptr<AtlasHolderSO> GetAtlas(int index);
  // The material of the first entry of this colour (squared RGBA distance
  // below 1e-10); null when no entry has it.
  static std::shared_ptr<engine::Material> GetMaterial(engine::Color colour);
  static engine::Color GetColor(const AtlasHolderSO& atlas) { return atlas.atlasColor; }

  // Loads and orders the set of colour number n, then raises OnColorSet.
  static void ColorSaveHandle(int n);
  // The set folder of colour number n: "0" for 0-5, "BlackAndWhite" for 6 and
  // 7, (n - 2) / 6 after that.
  static std::string FolderOf(int n);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSelectedUnlockableChange(Unlockables::UnlockableObjectBase* item, Unlockables::UnlockableType type);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ColorHolder", [] {
    OnColorSet.Clear();
    PlayerMaterials.clear();
    NotrMaterial.reset();
    bundle.reset();
  }};
};

}  // namespace Kvh::DataHolders
