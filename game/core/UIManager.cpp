#include "game/core/UIManager.h"

void UIManager::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
}

void UIManager::Switch(const engine::Ref<engine::GameObject>& off, const engine::Ref<engine::GameObject>& on) {
  if (off) off->SetActive(false);
  if (on) on->SetActive(true);
}
