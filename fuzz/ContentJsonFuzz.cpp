// Content JSON: the input is one data asset file under resources/, loaded
// through Resources::Load as every kind of data asset the content holds
// (arena layouts and placements, block spots, animators and clip sets,
// colours, skies, render tiers, string tables, achievement settings, skins).
// The rest of the content stays in reach, so an asset that loads another by
// path finds the real one. Bad data throws ContentError naming the file.
#include <filesystem>
#include <string>

#include "content/Content.h"
#include "content/arenas/ArenaLayout.h"
#include "content/templates/AnimationClipSet.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/localization/StringTable.h"
#include "engine/render/RenderPipelineAsset.h"
#include "fuzz/FuzzEngine.h"
#include "game/gameplay/world/ArenaElementData.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/CollectiblePositionData.h"
#include "game/gameplay/world/ColorBundles.h"
#include "game/gameplay/world/SkyboxMaterial.h"
#include "game/ui/CollectibleSkinData.h"
#include "game/ui/UnlockableObjectBase.h"
#include "platform/AchievementsServiceSettings.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kAsset = "Fuzz/Input";

// A content root whose resources/ links every folder of the real content and
// adds Fuzz/ for the input.
std::string ScratchContent() {
  const fs::path root = fuzz::FuzzEngine::FreshFolder("content");
  const fs::path resources = root / "resources";
  fs::create_directories(resources / "Fuzz");
  for (const auto& entry : fs::directory_iterator(fs::path(content::ContentDir()) / "resources"))
    if (entry.is_directory()) fs::create_directory_symlink(entry.path(), resources / entry.path().filename());
  return root.string();
}

template <class T>
void LoadAs() {
  // Each kind reads the file afresh: a cached asset of another kind is refused.
  engine::Resources::ClearCache();
  try {
    (void)engine::Resources::Load<T>(kAsset);
  } catch (const engine::ContentError&) {
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string root = ScratchContent();
  static const std::string file = root + "/resources/" + kAsset + ".json";
  engine::Resources::SetContentRoot(root);
  fuzz::FuzzEngine::WriteFile(file, fuzz::FuzzEngine::Bytes(data, size));

  LoadAs<content::arenas::ArenaLayout>();
  LoadAs<Kvh::Entity::Environment::ArenaElementData>();
  LoadAs<Kvh::Entity::Environment::CollectiblePositionData>();
  LoadAs<engine::AnimatorController>();
  LoadAs<content::templates::AnimationClipSet>();
  LoadAs<Kvh::CharacterBundles::ColorBundles>();
  LoadAs<AtlasHolderSO>();
  LoadAs<SkyboxMaterial>();
  LoadAs<engine::RenderPipelineAsset>();
  LoadAs<engine::StringTable>();
  LoadAs<platform::AchievementsServiceSettings>();
  LoadAs<Kvh::CharacterBundles::CollectibleSkinData>();
  LoadAs<Kvh::Unlockables::UnlockableObjectBase>();
  engine::Resources::ClearCache();
  fuzz::FuzzEngine::Forget();
  return 0;
}
