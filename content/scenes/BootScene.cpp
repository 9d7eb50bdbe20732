#include "content/scenes/BootScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderPipelineAsset.h"
#include "game/core/DDOS.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/localization/FontManagerBuiltIn.h"

namespace content::scenes {
namespace {

void BuildGameManager() {
  auto* go = engine::GameObject::Create("GameManager");
  go->AddComponent<Kvh::Utility::DDOS>();
  auto* gm = go->AddComponent<Kvh::Core::GameManager>();
  for (int tier = 0; tier < 3; ++tier)
    gm->adaptiveUrpAssets.push_back(
        engine::Resources::Load<engine::RenderPipelineAsset>("RenderPipelines/UrpTier" + std::to_string(tier)));
  go->AddComponent<PlayerData>();
}

void BuildFontManager() {
  auto* go = engine::GameObject::Create("FontManagerBuiltIn");
  go->AddComponent<FontManagerBuiltIn>();
}

}  // namespace

void RegisterBootScene() {
  engine::SceneManager::RegisterScene(0, "Boot", [](engine::Scene) {
    BuildGameManager();
    BuildFontManager();
  });
}

}  // namespace content::scenes
