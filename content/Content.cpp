/*
 * Fills the engine's registries with the game's content: layer names, then object templates, then
 * scenes. ContentDir tells where the data assets lie.
 */
#include "content/Content.h"

#include "content/Layers.h"
#include "content/arenas/ArenaTemplates.h"
#include "content/castle/CastleTemplates.h"
#include "content/endstage/EndStage.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/CastleScenes.h"
#include "content/scenes/LevelScenes.h"
#include "content/scenes/RewardScreens.h"
#include "content/scenes/TicketScreens.h"
#include "content/scenes/StartScreens.h"
#include "content/templates/Blocks.h"
#include "content/templates/Passables.h"
#include "content/templates/Runners.h"

namespace content {

void RegisterAll() {
  RegisterLayers();
  templates::RegisterRunnerTemplates();
  templates::RegisterBlockTemplates();
  templates::RegisterPassableTemplates();
  scenes::RegisterTicketTemplates();
  scenes::RegisterStartScreenTemplates();
  scenes::RegisterKeyTemplate();
  // Arena templates come from the layout files found at this moment, so the resources folder has
  // to be readable by now. A layout file added later gets no template until this runs again.
  arenas::RegisterArenaContent();
  endstage::RegisterEndStageTemplates();
  castle::RegisterCastleTemplates();
  scenes::RegisterBootScene();
  scenes::RegisterLevelScenes();
  scenes::RegisterCastleScenes();
}

std::string ContentDir() { return FEN_CONTENT_DIR; }

}  // namespace content
