/*
 * Hangs a world-space text label over a runner and hands its canvas to the PlayerCanvasHandler on
 * the tag's root, which is added last, once that canvas exists.
 */
#include "content/templates/NameTag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PlayerCanvasHandler.h"

namespace content::templates {

void AddNameTag(engine::Transform* runner, bool isPlayer) {
  auto* root = engine::GameObject::Create("NameTag", runner);
  auto* canvasObject = engine::GameObject::Create("TagCanvas", root->transform());
  canvasObject->transform()->SetLocalPosition({0.f, 2.6f, 0.f});
  // Shrinks canvas units to hundredths, so the font size of 40 below comes to about 0.4 units in
  // the runner's space.
  canvasObject->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::WorldSpace;
  // Above the world's transparent effects; PowerVR devices keep this order.
  canvas->sortingOrder = 5;
  canvasObject->AddComponent<engine::RectTransform>();
  auto* label = engine::GameObject::Create("Nick", canvasObject->transform());
  label->AddComponent<engine::RectTransform>();
  auto* text = label->AddComponent<engine::Text>();
  text->fontSize = 40.f;
  text->enableWordWrapping = false;
  // An AI's label gets no text here; its handler is told so through isPlayer.
  if (isPlayer) text->SetText("Player");

  auto* tag = root->AddComponent<PlayerCanvasHandler>();
  tag->canvas = canvasObject->transform();
  tag->isPlayer = isPlayer;
}

}  // namespace content::templates
