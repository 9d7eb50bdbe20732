#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
class Text;
}  // namespace engine
struct AtlasHolderSO;
namespace Kvh::Entity::Collectibles::Collectors {
class CharacterCollectibleHandler;
}

// A multiplier gate on a stage. The first runner through it has its stack
// doubled, halved, or raised or lowered by `coefficient` blocks; green gates
// help, red ones hurt. A gate acts once.
class Gate : public engine::Behaviour {
 public:
  using Stack = Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;

  // Most stacks a helping gate fills up to (the snow race has its own).
  static constexpr int kStackCap = 400;

  // ---- set by the gate template ----
  // May be a multiplier; a draw keeps it one with chance 0.2.
  bool _isMultiplier = true;
  engine::Text* _text = nullptr;
  std::shared_ptr<AtlasHolderSO> greenSoo;
  std::shared_ptr<AtlasHolderSO> redSoo;
  engine::AudioSource* neg = nullptr;
  engine::AudioSource* pos = nullptr;
  engine::ParticleSystem* dust = nullptr;

  // ---- drawn when created ----
  int coefficient = 2;
  bool isNegative = false;

  // ---- state ----
  bool _worked = false;
  // The player went through it.
  bool isTaken = false;
  // Set by the arena's element spawner from the placement record.
  int gateStage = 0;
  // While false, a helping gate stops adding blocks.
  bool canCollectEndStage = true;

  // The player went through a gate.
  static inline engine::Event<> OnPassedMultiplierGate;

  // The label's sign: "x", two spaces (next to the halving icon), "+" or "-".
  std::string Prefix() const;
  // Blocks added (positive) or removed (negative) for a stack of n.
  int Change(int carried) const;
  // What a helping gate fills a stack up to in this race.
  static int StackCap();

  // Redraws the values; the gate's creation does it once.
  void DrawValues();

 protected:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine AddBlocks(engine::Ref<Stack> stack, int count);
  engine::Routine RemoveBlocks(engine::Ref<Stack> stack, int count);
  void ShowValues();

  static inline const engine::RunReset reset_{"game.Gate", [] { OnPassedMultiplierGate.Clear(); }};
};
