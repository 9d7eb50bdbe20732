#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// An overlay canvas on the default 1080x1920 screen: UI units are pixels and
// an element at anchored position (0, 0) sits at the screen centre.
struct UiFixture {
  static constexpr glm::vec2 kCentre{540.f, 960.f};

  engine::testing::World world;
  engine::Canvas* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();

  // A child with an image (a pointer target) at `pos` from its parent's centre.
  engine::GameObject* Element(const std::string& name, glm::vec2 pos, glm::vec2 size, engine::GameObject* parent = nullptr) {
    auto* g = engine::GameObject::Create(name, (parent ? parent : canvas->gameObject())->transform());
    auto* rt = engine::RectTransform::Of(g);
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    g->AddComponent<engine::Image>();
    return g;
  }

  void Down(glm::vec2 p, int finger = 0) { engine::Input::Enqueue(engine::InputEvent::TouchDown(finger, p)); }
  void Move(glm::vec2 p, int finger = 0) { engine::Input::Enqueue(engine::InputEvent::TouchMove(finger, p)); }
  void Up(glm::vec2 p, int finger = 0) { engine::Input::Enqueue(engine::InputEvent::TouchUp(finger, p)); }
  // A press and a release one frame later, at a point relative to the centre.
  void Tap(glm::vec2 offset) {
    Down(kCentre + offset);
    world.Step();
    Up(kCentre + offset);
    world.Step();
  }
};
