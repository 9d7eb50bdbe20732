/*
 * Awake draws the gate's sign and coefficient, which the label and tint then show. The first
 * collider with a colour selector uses the gate up, and its stack size at that moment becomes a
 * signed block count. A routine then adds or removes that many blocks, one a frame, and ends early
 * when the stack is gone or a limit is met.
 */
#include "game/gameplay/world/Gate.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GateMultiplierSave.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/ICollectible.h"
#include "game/gameplay/world/IColorSelector.h"

using Kvh::Entity::Collectibles::ICollectible;
using Kvh::Entity::Collectibles::Collectors::PlayerCharacterCollectibleHandler;
using Kvh::Save::SaveSystem;

void Gate::Awake() { DrawValues(); }

void Gate::DrawValues() {
  // 4 gates in 10 hurt.
  isNegative = engine::Random::Range(0, 10) > 5;
  // This draw can clear the flag but never set it, so a gate that starts additive, or became so in
  // an earlier draw, stays additive.
  if (engine::Random::Range(0.f, 1.f) > 0.2f) _isMultiplier = false;
  coefficient = _isMultiplier ? 2 : engine::Random::Range(5, 11);
  ShowValues();
}

std::string Gate::Prefix() const {
  if (_isMultiplier) return isNegative ? "  " : "x";
  return isNegative ? "-" : "+";
}

int Gate::Change(int carried) const {
  // Integer division rounds the kept half down: 7 blocks at coefficient 2 give -(7 - 3) = -4 and
  // leave 3. Doubling 7 gives 7 * (2 - 1) = 7 more.
  if (_isMultiplier) return isNegative ? -(carried - carried / coefficient) : carried * (coefficient - 1);
  // A loss is limited to what is carried: coefficient 8 against 3 blocks gives -3.
  return isNegative ? -std::min(coefficient, carried) : coefficient;
}

int Gate::StackCap() {
  if (SaveSystem::SnowRace() != 1) return kStackCap;
  return SaveSystem::SnowRolling() == 0 ? 40 : 100;
}

void Gate::ShowValues() {
  if (_text) _text->SetText(Prefix() + std::to_string(coefficient));
  if (_isMultiplier && isNegative)
    if (auto* icon = GetComponentInChildren<engine::Image>(true)) icon->gameObject()->SetActive(true);
  const auto& record = isNegative ? redSoo : greenSoo;
  if (!record) return;
  for (auto* r : GetComponentsInChildren<engine::Renderer>(true))
    if (auto m = r->material()) m->SetColor("_BaseColor", record->GetColor());
}

void Gate::OnTriggerEnter(engine::Collider& other) {
  if (_worked || !other.GetComponent<Kvh::DataHolders::IColorSelector>()) return;
  if (dust) {
    // Left behind on the stage, so it plays out where the runner passed.
    dust->transform()->SetParent(nullptr);
    dust->Play();
  }
  // Set before the stack lookup, so a coloured collider without a stack uses the gate up too.
  _worked = true;

  auto* stack = other.GetComponent<Stack>();
  if (dynamic_cast<PlayerCharacterCollectibleHandler*>(stack)) {
    isTaken = true;
    if (Kvh::Save::SavedRange::Flag("SoundOn", true))
      if (auto* s = isNegative ? neg : pos) s->Play();
    Achievement::Saves::GateMultiplierSave::Add(1);
    OnPassedMultiplierGate();
    Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  }
  if (!stack) return;
  // Worked out once on entry; an empty stack at a multiplier gate gives 0 and starts neither
  // routine.
  const int change = Change(stack->ballCount());
  if (change > 0) StartRoutine(AddBlocks(stack, change));
  if (change < 0) StartRoutine(RemoveBlocks(stack, -change));
}

engine::Routine Gate::AddBlocks(engine::Ref<Stack> stack, int count) {
  const int cap = StackCap();
  for (int i = 0; i < count; ++i) {
    Stack* s = stack.get();
    // Checked again each frame, because the stack, the flag and the count can change between
    // frames. A stack of 300 doubled under a cap of 400 stops after about 100 blocks.
    if (!s || !canCollectEndStage || s->ballCount() >= cap) co_return;
    s->AddHackyCollectible(1);
    co_await engine::NextFrame();
  }
}

engine::Routine Gate::RemoveBlocks(engine::Ref<Stack> stack, int count) {
  for (int i = 0; i < count; ++i) {
    Stack* s = stack.get();
    if (!s || !s->SendTopHome()) co_return;
    co_await engine::NextFrame();
  }
}
