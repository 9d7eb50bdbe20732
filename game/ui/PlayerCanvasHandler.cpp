/*
 * Gives each runner's tag its text and keeps it turned to the camera. Every Awake refills and
 * shuffles the shared nickname pool and sets its index back to 0; Start then takes the next entry
 * for an AI runner or the stored name for the player. Show keeps Nick and the visible text equal.
 */
#include "game/ui/PlayerCanvasHandler.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/localization/TextRandom.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/CollectionRandomiser.h"
#include "game/localization/FontManagerBuiltIn.h"
#include "game/localization/PlayerNameList.h"
#include "game/localization/TextLists.h"

void PlayerCanvasHandler::Awake() {
  playerNick = GetComponentInChildren<engine::Text>(true);
  // Text already in the label counts as a given nickname when none was set, and Start then leaves
  // it alone.
  if (Nick.empty() && playerNick) Nick = playerNick->text();
  if (playerNick)
    if (auto font = FontManagerBuiltIn::GetFont(0)) playerNick->font = font;
  if (auto* main = engine::Camera::main()) camera = main->transform();

  // Every tag rebuilds the pool, so a late tag can repeat a shown nickname.
  nicks = Kvh::Translation::PlayerNameList::MergeLists();
  Kvh::Utility::CollectionRandomiser::ShuffleList(nicks, Kvh::Translation::TextRandom::Range(INT_MIN, INT_MAX));
  index = 0;

  // PowerVR GPUs draw the tags wrong at order 0; they keep their set order.
  std::string device = engine::SystemInfo::graphicsDeviceName();
  // Lower case makes the search below match any spelling of the GPU name.
  std::transform(device.begin(), device.end(), device.begin(), [](unsigned char c) { return std::tolower(c); });
  if (canvas && device.find("powervr") == std::string::npos)
    if (auto* c = canvas->gameObject()->GetComponent<engine::Canvas>()) c->sortingOrder = 0;
}

void PlayerCanvasHandler::Start() {
  if (isPlayer) {
    // Without a stored name the player's tag keeps the text it has.
    if (engine::PlayerPrefs::HasKey(kPlayerNameKey)) Show(engine::PlayerPrefs::GetString(kPlayerNameKey));
    return;
  }
  // A nickname given before the tag first runs (a bonus level's rival) stays.
  if (!Nick.empty() || nicks.empty()) return;
  // More runners than nicknames: start the pool over.
  if (index >= static_cast<int>(nicks.size())) index = 0;
  Show(nicks[static_cast<std::size_t>(index++)]);
}

void PlayerCanvasHandler::LateUpdate() {
  if (!canvas || !camera) return;
  // Forward points from the camera to the tag, not back at it. A zero vector has no direction, so
  // that frame is skipped.
  const glm::vec3 look = canvas->position() - camera->position();
  if (look != glm::vec3(0.f)) canvas->SetForward(look);
}

void PlayerCanvasHandler::Show(const std::string& name) {
  Nick = name;
  if (playerNick) playerNick->SetText(name);
}

void PlayerCanvasHandler::UpdateText(const std::string& name) {
  // Changes only the player's tag and stores nothing; SetPlayerName is the one that also saves.
  if (isPlayer) Show(name);
}

void PlayerCanvasHandler::SetPlayerName(const std::string& name) {
  Show(name);
  engine::PlayerPrefs::SetString(kPlayerNameKey, name);
}

std::string PlayerCanvasHandler::SetPlayerDefault() const {
  using namespace Kvh::Translation;
  const auto& word = TextLists::Load(kPlayerWordPath)->List(TextLanguages::Selected());
  return word.empty() ? "Player" : word.front();
}
