#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// A runner's name tag: the player's chosen name above the player, a nickname
// from the level's shared pool above each AI runner. Turns to the camera.
class PlayerCanvasHandler : public engine::Behaviour {
 public:
  static constexpr const char* kPlayerNameKey = "PlayerName";
  static constexpr const char* kPlayerWordPath = "Texts/PlayerWord";

  engine::Ref<engine::Transform> canvas;  // the tag's own canvas
  bool isPlayer = false;
  engine::Ref<engine::Text> playerNick;
  engine::Ref<engine::Transform> camera;

  // The level's nickname pool and the next entry to hand out.
  static inline std::vector<std::string> nicks;
  static inline int index = 0;

  // The text the tag shows; the standings read it. A name set before the tag
  // first runs is kept.
  std::string Nick;

  void UpdateText(const std::string& name);
  void SetPlayerName(const std::string& name);
  std::string SetPlayerDefault() const;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void Show(const std::string& name);
  static inline const engine::RunReset reset_{"game.PlayerCanvasHandler", [] {
    nicks.clear();
    index = 0;
  }};
};
