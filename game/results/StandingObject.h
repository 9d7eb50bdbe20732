#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One row of a standings table: name, place and prize; the marker shows on
// the player's row.
class StandingObject : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::Text> playerStanding;
  engine::Ref<engine::Text> cashText;
  int cash = 0;
  engine::Ref<engine::GameObject> playerObj;

  bool IsPlayer() const { return isPlayer_; }
  void SetPlayerName(const std::string& name);
  void SetPlayerCash(int value);
  void SetPlayerStanding(const std::string& standing);
  void CheckPlayer(bool isPlayer);
  int ReturnCash() const { return cash; }
  engine::Text* GetCashText() const { return cashText.get(); }

 protected:
  void Awake() override;

 private:
  bool isPlayer_ = false;
};
