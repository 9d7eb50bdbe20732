/*
 * Builds the small UI pieces that the settings, shop and snow scene code puts together into
 * screens. The other builders all start from Ui, which gives the new object its RectTransform
 * before a graphic is added, and they return the part that the caller still has to wire up.
 */
#pragma once
// Small builders the screen scenes share: a UI object, a label and a button
// with its label.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::scenes {

inline engine::GameObject* Ui(const std::string& name, engine::Transform* parent) {
  auto* g = engine::GameObject::Create(name, parent);
  g->AddComponent<engine::RectTransform>();
  return g;
}

inline engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text) {
  auto* t = Ui(name, parent)->AddComponent<engine::Text>();
  t->SetText(text);
  return t;
}

// A picture, with the named sprite when one is given.
inline engine::Image* UiImage(const std::string& name, engine::Transform* parent, const std::string& sprite = "") {
  auto* image = Ui(name, parent)->AddComponent<engine::Image>();
  if (!sprite.empty()) image->sprite = engine::Sprite::Create(sprite);
  return image;
}

// Unlike Label, it skips SetText for an empty string, which suits a text that a component fills in
// later.
inline engine::Text* UiText(const std::string& name, engine::Transform* parent, const std::string& text = "") {
  auto* t = Ui(name, parent)->AddComponent<engine::Text>();
  if (!text.empty()) t->SetText(text);
  return t;
}

// T is deduced from both owner and fn, so the two must agree on the class. A handler that needs an
// argument is added to the returned button's onClick as a lambda.
template <class T>
engine::Button* Control(const std::string& name, engine::Transform* parent, const std::string& label, T* owner,
                        void (T::*fn)()) {
  auto* g = Ui(name, parent);
  g->AddComponent<engine::Image>();
  auto* button = g->AddComponent<engine::Button>();
  button->onClick.Add(owner, fn);
  Label("Label", g->transform(), label);
  return button;
}

}  // namespace content::scenes
