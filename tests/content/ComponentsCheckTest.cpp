// Every registered level scene and object template of the game, opened
// headless, carries the components the race relies on, where the game looks
// for them. One table per part of the game; a component that content forgets
// fails here with the object's path and the missing component.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/arenas/ArenaTemplates.h"
#include "content/endstage/EndStage.h"
#include "content/scenes/LevelScenes.h"
#include "content/templates/Blocks.h"
#include "content/templates/CameraRig.h"
#include "content/templates/Passables.h"
#include "content/templates/Runners.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Template.h"
#include "engine/nav/AstarPath.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/testing/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ActionSchduler.h"
#include "game/core/CameraAnimation.h"
#include "game/core/CameraFollow.h"
#include "game/core/DDOS.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/ui/AdaptiveSettings.h"
#include "game/ui/DevCanvas.h"
#include "game/ui/SettingsCanvas.h"
#include "game/gameplay/characters/AICharacterCollectibleHandler.h"
#include "game/gameplay/characters/AICharacterDestroyer.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/AIPathMovement.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/AiRevive.h"
#include "game/gameplay/characters/AiSliderSpeed.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/BridgeChecker.h"
#include "game/gameplay/characters/BoostHandler.h"
#include "game/gameplay/characters/CharacterAITarget.h"
#include "game/gameplay/characters/CharacterAnimationEvents.h"
#include "game/gameplay/characters/Chaseable.h"
#include "game/gameplay/characters/CollectibleAITarget.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/gameplay/characters/EffectController.h"
#include "game/gameplay/characters/Interactable.h"
#include "game/gameplay/characters/AITarget.h"
#include "game/gameplay/characters/PassableAITarget.h"
#include "game/gameplay/characters/PathMovementBase.h"
#include "game/gameplay/characters/PassableAITargetHolderBase.h"
#include "game/gameplay/characters/PassableLadderAITarget.h"
#include "game/gameplay/characters/PathFollower.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/characters/PlayerPathMovement.h"
#include "game/gameplay/characters/PlayerSliderSpeed.h"
#include "game/gameplay/characters/SplashEffect.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/characters/AIBehaviourHandler.h"
#include "game/gameplay/characters/TutorialSwipe.h"
#include "game/gameplay/world/AIPassableHandler.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/ArenaElementSpawner.h"
#include "game/gameplay/world/ArenaSpawner.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/CollectibleSpawnAreaBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/EndStairPlacer.h"
#include "game/gameplay/world/LadderBlocker.h"
#include "game/gameplay/world/LadderCollectiblePlacer.h"
#include "game/gameplay/world/LadderPassableTrigger.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/gameplay/world/MainCollectibleForceHandler.h"
#include "game/gameplay/world/CollectibleSpawnerBase.h"
#include "game/gameplay/world/MainCollectibleSpawner.h"
#include "game/gameplay/world/PassableBase.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableChecker.h"
#include "game/gameplay/world/PassableHolder.h"
#include "game/gameplay/world/PassableLadder.h"
#include "game/gameplay/world/PassableLift.h"
#include "game/gameplay/world/PassablePath.h"
#include "game/gameplay/world/PassableTrigger.h"
#include "game/gameplay/world/PlayerPassableHandler.h"
#include "game/gameplay/world/ThemeHandler.h"
#include "game/gameplay/world/WaterSelector.h"
#include "game/localization/FontManagerBuiltIn.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/AILevelEndBehaviour.h"
#include "game/results/ActivatableArea.h"
#include "game/results/EndCanvas.h"
#include "game/results/EndCube.h"
#include "game/results/EndPassableColorSetter.h"
#include "game/results/EndPassableHolder.h"
#include "game/results/EndStageAnimationEventHandler.h"
#include "game/results/EndStageAreaChanger.h"
#include "game/results/EndStageHolder.h"
#include "game/results/EndingObjectHandler.h"
#include "game/results/LossObjectHandler.h"
#include "game/results/RewardWinObjectHandler.h"
#include "game/results/NormalLevelEnd.h"
#include "game/ui/RewardSpawner.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/ReviveCanvas.h"
#include "game/results/SnowBall.h"
#include "game/results/StandingHolder.h"
#include "game/results/StandingStage.h"
#include "game/results/WinLoseController.h"
#include "game/results/WinObjectHandler.h"
#include "ComponentCheck.h"

namespace {

using namespace components_check;
using namespace Kvh::Actions::Movement;
using namespace Kvh::Controllers::Playables;
using namespace Kvh::Entity::Collectibles;
using namespace Kvh::Entity::Collectibles::Collectors;
using namespace Kvh::Entity::Collectibles::Placers;
using namespace Kvh::Entity::Passables;
using namespace Kvh::Entity::Environment::LevelEnd;
using Kvh::Controllers::UI::WinLoseController;
using Kvh::Core::ActionSchduler;
using Kvh::Core::CameraFollow;
using Kvh::Core::GameManager;
using Kvh::DataHolders::ColorHolder;
using Kvh::DataHolders::ColorSelector;
using Kvh::DataHolders::PassableAITargetHolderBase;
using Kvh::Entity::AITargets::CollectibleAITarget;
using Kvh::Entity::AITargets::PassableAITarget;
using Kvh::Entity::Destroyers::AICharacterDestroyer;
using Kvh::Entity::Destroyers::PlayerCharacterDestroyer;
using Kvh::Entity::Effects::SplashEffect;
using Kvh::Entity::Environment::ArenaElementSpawner;
using Kvh::Entity::Environment::CollectibleSpawnAreaBase;
using Kvh::Entity::Environment::ThemeHandler;
using Kvh::Entity::Environment::LevelEnds::ActivatableArea;
using Kvh::Entity::Environment::LevelEnds::EndStageAreaChanger;
using Kvh::Entity::Environment::LevelEnds::StandingStage;
using Kvh::Entity::Environment::Spawners::ArenaSpawner;
using Kvh::Utility::CameraAnimation;
using Kvh::Utility::DDOS;
using Kvh::Utility::TargetFinder;

// What a row is checked on.
enum Kind : unsigned {
  // Each kind is one bit, so a row can name several kinds in one mask and the test picks its rows
  // with a single `&`. A new kind needs a free bit, a source that has it and at least one row, or
  // its test fails for having checked nothing.
  kPlayer = 1u << 0,            // the player's runner template
  kAI = 1u << 1,                // the AI runner template
  kBlock = 1u << 2,             // the race block template
  kRig = 1u << 3,               // the level camera rig template
  kEndStage = 1u << 4,          // the end stage template, with its finish
  kFallZone = 1u << 5,          // the fall zone template
  kArena = 1u << 6,             // an arena template placed in a scene, with what its element spawner places
  kPassableTemplate = 1u << 7,  // the stand-alone passable templates
  kLevelScene = 1u << 8,        // a level scene as it opens
  kBoot = 1u << 9,              // the boot scene
  // The boss is not part of kRunner, so the general runner rows pass it by. A row meant for it as
  // well has to say so: kRunner | kAIBoss is 3 | 1024 = 1027.
  kAIBoss = 1u << 10,           // the AI runner template with the state-machine brain
  // kRunner is 1 | 2 = 3. It is a mask for rows; a Source carries one of the single bits.
  kRunner = kPlayer | kAI,
  // In numbers 64 | 128 | 16 = 208, against 80 for kGameTrack below. The difference is the
  // passable template bit, so moving a row from one mask to the other decides whether the small
  // stand-alone passables must satisfy it.
  kTrack = kArena | kPassableTemplate | kEndStage,
  // The track the races run on. The stand-alone passable templates are the
  // unit tests' small passables: no AI walks to them and their lift has no
  // doors.
  kGameTrack = kArena | kEndStage,
};

// One line of a table: every source whose kind is in `kinds` is searched at `where` for all of
// `needs`. The needs are counted independently, so one object lacking two of them gives two
// failures, and one component may satisfy several needs at once.
struct Row {
  const char* subject;  // in the game's own words
  // A mask of Kind bits, held as a plain unsigned because joining enumerators with | gives an
  // integer, not a Kind.
  unsigned kinds;
  Where where;
  std::vector<Need> needs;
};

// A trigger collider on the object (runners and blocks touch it).
Need Trigger(int count = 1) {
  // The count is a lower bound, as in every Need: Trigger(2) accepts three trigger colliders.
  // Asking for the base class lets a collider of whatever shape count, and solid colliders on the
  // same object are passed over.
  return IsSet<engine::Collider>("a trigger collider", [](const engine::Collider& c) { return c.isTrigger(); }, count);
}
// A collider on a physics layer the game searches.
Need ColliderOn(int layer, const char* label) {
  // The layer belongs to the collider's object, not to the collider, so this asks for an object
  // that has a collider and sits on that layer. Trigger or solid makes no difference here; rows
  // that care add Trigger(), and a single collider can meet both. `layer` is captured by value
  // because the Need outlives this call.
  return IsSet<engine::Collider>(label, [layer](const engine::Collider& c) { return c.gameObject()->layer == layer; });
}

// Path passables other than ladders: slides and trampolines.
Need Ride() {
  // A ladder is also a PassablePath, so Each<PassablePath> rows take ladders in and this need
  // filters them out. The tables use it as an anchor, as in Each(Ride(), On()), where an object
  // with a count above zero becomes a starting point and the label is never printed.
  return IsSet<PassablePath>("a slide or trampoline",
                             [](const PassablePath& p) { return dynamic_cast<const PassableLadder*>(&p) == nullptr; });
}

// The runner: what its components look each other up for, on the root,
// and its children.
const std::vector<Row> kRunnerComposition = {
    {"runner: actions and the body they move", kRunner, On(),
     {Is<ActionSchduler>(), Is<ActionController>(), Is<engine::CharacterController>()}},
    {"player runner: joystick movement", kPlayer, On(), {Is<PlayerMovement>()}},
    {"AI runner: path-finding movement", kAI, On(), {Is<AIMovement>(), Is<engine::Seeker>()}},
    {"player runner: path movement", kPlayer, On(), {Is<PlayerPathMovement>()}},
    {"AI runner: path movement", kAI, On(), {Is<AIPathMovement>()}},
    {"runner: animation controller", kRunner, On(), {Is<AnimationController>()}},
    {"player runner: destroyer", kPlayer, On(), {Is<PlayerCharacterDestroyer>()}},
    {"AI runner: destroyer", kAI, On(), {Is<AICharacterDestroyer>()}},
    {"runner: colour selector", kRunner, On(), {Is<ColorSelector>()}},
    {"player runner: block stack", kPlayer, On(), {Is<PlayerCharacterCollectibleHandler>()}},
    {"AI runner: block stack", kAI, On(), {Is<AICharacterCollectibleHandler>()}},
    {"player runner: stage passing", kPlayer, On(), {Is<PlayerPassableHandler>()}},
    {"AI runner: stage passing", kAI, On(), {Is<AIPassableHandler>()}},
    {"player runner: level end", kPlayer, On(), {Is<PlayerLevelEndBehaviour>()}},
    {"AI runner: level end", kAI, On(), {Is<AILevelEndBehaviour>()}},
    {"AI runner: brain", kAI, On(), {Is<TargetFinder>()}},
    {"runner: bridge checker", kRunner, On(), {Is<Kvh::Utility::BridgeChecker>()}},
    {"AI runner: revive at its safe spot", kAI, On(), {Is<AiRevive>()}},
    {"runner: stack anchor", kRunner, Among("*"), {Is<CollectibleHolder>()}},
    {"runner: snow ball", kRunner, Among("*"), {Is<SnowBall>()}},
    {"runner: snow ball with its model, particles, top target, renderer and tuning", kRunner, On("SnowBall"),
     {IsSet<SnowBall>("SnowBall with its parts and speeds", [](const auto& b) {
       // The generic lambda is stored as a function taking const SnowBall&, since IsSet names the
       // type, so `auto` is that class here. The tuning values are checked along with the
       // references because a value left at zero would not show up as a missing part.
       return b.snowball && b.snowballParticles && b.snowballTopTarget && b.snowMaterial && b.rotateSpeed > 0.f &&
              b.collectibleSpawnValue > 0.f && b.scaleSpeed > 0.f && b.lerpSpeed > 0.f;
     })}},
    {"player runner: its snow ball feeds the stack", kPlayer, On("SnowBall"),
     {IsSet<SnowBall>("a player's SnowBall (ai off)", [](const auto& b) { return !b.ai; })}},
    {"AI runner: its snow ball marked as an AI's", kAI, On("SnowBall"),
     {IsSet<SnowBall>("an AI's SnowBall (ai on)", [](const auto& b) { return b.ai; })}},
    {"player runner: boosts", kPlayer, On(), {Is<Kvh::Utility::BoostHandler>()}},
    {"player runner: its movement holds its snow ball", kPlayer, On(),
     {IsSet<PlayerMovement>("PlayerMovement with its snow ball", [](const auto& m) { return bool(m.snowball); })}},
    {"AI runner: its movement holds its snow ball", kAI, On(),
     {IsSet<AIMovement>("AIMovement with its snow ball", [](const auto& m) { return bool(m.snowball); })}},
    {"runner: hit trigger that meets the other runners' (knocks)", kRunner, On("HitTrigger"),
     {Is<Kvh::Interactions::Interactable>(), Trigger(),
      ColliderOn(content::kInteractionLayer, "a collider on the \"Interaction\" layer"),
      IsSet<engine::Rigidbody>("a kinematic Rigidbody", [](const auto& b) { return b.isKinematic(); })}},
    {"AI runner: chase trigger that notices the player", kAI, On("ChaseTrigger"),
     {Is<Kvh::Interactions::Chaseable>(), Trigger(),
      ColliderOn(content::kInteractionLayer, "a collider on the \"Interaction\" layer"),
      IsSet<engine::Rigidbody>("a kinematic Rigidbody", [](const auto& b) { return b.isKinematic(); })}},
    {"player runner: the AI target a chasing AI walks to, the player itself", kPlayer, On(),
     {IsSet<Kvh::Entity::AITargets::CharacterAITarget>("CharacterAITarget leading to the player", [](const auto& t) {
       // Exactly one target is allowed, and it has to be this very runner's transform. The check
       // runs on the placed instance, so a target pointing at some other object fails even though
       // it is not empty.
       return t.targets.size() == 1 && t.targets[0].get() == t.transform();
     })}},
};

// Joystick movement: the player's speed source, the joystick where the
// player's movers look for it, and the swipe hint.
const std::vector<Row> kJoystickMovement = {
    {"level scene: player speed slider", kLevelScene, Below(), {Is<PlayerSliderSpeed>()}},
    {"player speed slider: its slider", kLevelScene, Each<PlayerSliderSpeed>(On()),
     {IsSet<PlayerSliderSpeed>("PlayerSliderSpeed with its slider", [](const auto& s) { return bool(s.slider); })}},
    {"level scene: joystick under the screen switcher's parent", kLevelScene, Each<UIManager>(Below("..")),
     {Is<engine::Joystick>()}},
    {"level scene: swipe hint", kLevelScene, Below(), {Is<TutorialSwipe>()}},
    {"swipe hint: its animator", kLevelScene, Each<TutorialSwipe>(On()),
     {Is<engine::Animator>(),
      IsSet<TutorialSwipe>("TutorialSwipe with its animator", [](const auto& t) { return bool(t.anim); })}},
    {"level scene: AI speed slider", kLevelScene, Below(), {Is<AiSliderSpeed>()}},
};

// Path movement: the runners' path movers can reach their speeds, and what
// the runners ride on.
const std::vector<Row> kPathMovement = {
    {"runner: path movement with a top speed", kRunner, Each<PathMovementBase>(On()),
     {IsSet<PathMovementBase>("a path movement whose top speed is at least its bottom speed",
                              [](const auto& m) { return m.maxSpeed > 0.f && m.maxSpeed >= m.minSpeed; })}},
    {"slide, trampoline, ladder: its path", kTrack, Each<PassablePath>(On()),
     {IsSet<PassablePath>("PassablePath with its path", [](const auto& p) { return bool(p.pathCreator); })}},
    {"lift: cabin on its path", kTrack, Each<PassableLift>(Below()),
     {Is<PathFollower>(), Is<engine::SplineComputer>()}},
    {"lift cabin: its path", kTrack, Each<PathFollower>(On()),
     {IsSet<PathFollower>("PathFollower with its path", [](const auto& f) { return bool(f.pathCreator); })}},
};

// Animation: the skin model carries the animator and receives the clips'
// events; the controller drives that animator.
const std::vector<Row> kAnimation = {
    {"runner: skin model with its animator and animation events", kRunner, On("Skin/*"),
     {Is<engine::Animator>(), Is<Kvh::Animations::CharacterAnimationEvents>()}},
    {"runner: animation controller drives the skin's animator", kRunner, On(),
     {IsSet<AnimationController>("AnimationController with an animator",
                                 [](const auto& a) { return a.hasAnimator(); })}},
};

// The AI brain finds targets by box searches on the "Ground" and
// "Collectible" layers.
const std::vector<Row> kAIBrain = {
    {"AI boss runner: the state-machine brain on an AI runner's parts", kAIBoss, On(),
     {Is<Kvh::Utility::AIBehaviourHandler>(), Is<TargetFinder>(0), Is<AIMovement>(),
      Is<AICharacterCollectibleHandler>(), Is<AIPassableHandler>(), Is<ColorSelector>()}},
    {"AI boss runner: the chase trigger its brain listens to", kAIBoss, On("ChaseTrigger"),
     {Is<Kvh::Interactions::Chaseable>(), Trigger()}},
    {"AI boss runner: the hit trigger a chase reads", kAIBoss, On("HitTrigger"),
     {Is<Kvh::Interactions::Interactable>()}},
    {"runner: stack anchor tagged \"Holder\" (brains pass over stacked blocks)", kRunner | kAIBoss,
     On("CollectibleHolder"),
     {Exists("the anchor"), IsSet<engine::Transform>("tagged \"Holder\"", [](const auto& t) {
        // The tag belongs to the object, not to a component. Asking through the Transform, which
        // the hierarchy reaches on each object it walks, turns the tag into a countable need like
        // the others. An anchor missing altogether is reported by Check as nothing at
        // 'CollectibleHolder'.
        return t.gameObject()->CompareTag("Holder");
      })}},
    {"stage floor: on the ground layer", kArena, Each<PassableAITargetHolderBase>(On()),
     {ColliderOn(content::kGroundLayer, "a collider on the \"Ground\" layer")}},
    {"block: on the collectible layer", kBlock, On(),
     {ColliderOn(content::kCollectibleLayer, "a collider on the \"Collectible\" layer")}},
};

// AI targets: where the brain walks to, and the stage floors that offer the
// passables of their stage.
const std::vector<Row> kAITargets = {
    {"block: AI target", kBlock, On(), {Is<CollectibleAITarget>()}},
    {"bridge, stair, end stair: AI target", kGameTrack, Each<PassableBridge>(On()), {Is<PassableAITarget>()}},
    {"ladder: ladder AI target", kGameTrack, Each<PassableLadder>(On()), {Is<PassableLadderAITarget>()}},
    {"lift: AI target", kGameTrack, Each<PassableLift>(On()), {Is<PassableAITarget>()}},
    {"slide, trampoline: AI target", kGameTrack, Each(Ride(), On()), {Is<PassableAITarget>()}},
    {"stage floor: passable target holder", kArena, Each<Arena>(On("Stages/*/Ground/Floor")),
     {Is<PassableAITargetHolderBase>()}},
    {"AI target: waypoints to walk", kGameTrack | kBlock | kAI, Each<Kvh::Entity::AITargets::AITarget>(On()),
     {IsSet<Kvh::Entity::AITargets::AITarget>("an AI target with its waypoints", [](const auto& t) {
       // An empty list has to be turned down first: the loop below would find no bad waypoint in
       // it and let the target pass.
       if (t.targets.empty()) return false;
       // One unset waypoint spoils the whole target. With three waypoints of which the second is
       // empty, the need counts 0 for this target and the row fails with the object's path.
       for (const auto& w : t.targets)
         if (!w) return false;
       return true;
     })}},
};

// The block: its physics, its touch colliders, its graphics and effects.
const std::vector<Row> kBlocks = {
    {"block: block and its physics", kBlock, On(),
     {Is<MainCollectible>(), Is<engine::Rigidbody>(), Is<MainCollectibleForceHandler>()}},
    {"block: the two touch colliders", kBlock, On(), {Trigger(2)}},
    {"block: graphics and tinted renderer", kBlock, On(),
     {IsSet<MainCollectible>("MainCollectible with its graphics child and second renderer",
                             [](const auto& b) { return b.gfxHolder && b.secondRenderer; })}},
    {"block: explosion and pick-up colliders", kBlock, On(),
     {IsSet<MainCollectibleForceHandler>("MainCollectibleForceHandler with its colliders",
                                         [](const auto& f) { return f.explosioncollider && f.triggerCollider; })}},
    {"block: effect controller", kBlock, On(), {Is<EffectController>()}},
    {"block: splash effect", kBlock, On("Effects/Splash"), {Is<SplashEffect>()}},
};

// Spawn areas and stage passing: each stage area is a spawn area that
// counts arrivals and knows its passables.
const std::vector<Row> kStageAreas = {
    {"stage area: spawn spots, arrival checker and passables", kArena, Each<Arena>(On("Stages/*")),
     {Is<CollectibleSpawnAreaBase>(), Is<PassableChecker>(), Is<PassableHolder>()}},
};

// The scene's block spawner and colour registry.
const std::vector<Row> kSpawnersAndColours = {
    // The race's spawner, or the bonus scene's own.
    {"level scene: block spawner", kLevelScene, Below(), {Is<CollectibleSpawnerBase>()}},
    {"block spawner: its block template", kLevelScene, Each<CollectibleSpawnerBase>(On()),
     {IsSet<CollectibleSpawnerBase>("block spawner with its block template",
                                    [](const auto& s) { return s.collectibleTemplate.valid(); })}},
    {"level scene: colour registry", kLevelScene, Below(), {Is<ColorHolder>()}},
};

// Steps: each with its trigger, blocker, renderer and reference.
const std::vector<Row> kSteps = {
    {"bridge, stair, end stair: steps", kTrack, Each<PassableBridge>(Below()), {Is<CollectiblePlacer>(2)}},
    {"step: trigger, blocker, renderer, reference", kTrack, Each<CollectiblePlacer>(On()),
     {IsSet<CollectiblePlacer>("CollectiblePlacer with its trigger, blocker, renderer and reference",
                               [](const auto& s) {
                                 // The row is anchored at each placer, so every step is judged by
                                 // itself and a failure carries the path of the step concerned.
                                 // The row before it only asks for two placers or more under each
                                 // bridge, whatever state they are in.
                                 return s.trigger && s.blocker && s.renderer && s.collisionIgnoreRef;
                               })}},
    {"ladder: rungs with their blockers", kTrack, Each<PassableLadder>(Below()),
     {Is<LadderCollectiblePlacer>(2), Is<LadderBlocker>(2)}},
    {"end stair step: its ground", kTrack, Each<EndStairPlacer>(On()),
     {IsSet<EndStairPlacer>("EndStairPlacer with its ground", [](const auto& s) { return bool(s.ground); })}},
};

// An exit is an ordinary PassableTrigger with a flag, so counting the type alone would accept a
// ladder whose exit was never marked. The ladder row asks for this together with the
// LadderPassableTrigger at the entry, anywhere on or below the ladder.
Need LadderExit() {
  return IsSet<PassableTrigger>("an exit PassableTrigger", [](const auto& t) { return t.isLadderExit; });
}

// Passables: their triggers and the parts their passing uses.
const std::vector<Row> kPassables = {
    {"passable: pass direction", kTrack, Each<PassableBase>(On()),
     {IsSet<PassableBase>("a passable with its pass reference", [](const auto& p) { return bool(p.passRefference); })}},
    {"bridge, stair, end stair: pass trigger", kTrack, Each<PassableBridge>(Below()), {Is<PassableTrigger>()}},
    {"ladder: entry trigger and exit trigger", kTrack, Each<PassableLadder>(Below()),
     {Is<LadderPassableTrigger>(), LadderExit()}},
    {"slide, trampoline: entry trigger", kTrack, Each(Ride(), Below()), {Is<PassableTrigger>()}},
    {"lift: entry trigger", kTrack, Each<PassableLift>(Below()), {Is<PassableTrigger>()}},
    {"lift: cabin and doors", kGameTrack, Each<PassableLift>(On()),
     {IsSet<PassableLift>("PassableLift with its cabin", [](const auto& l) { return bool(l.pathFollower); }),
      IsSet<PassableLift>("PassableLift with its forward and backward door animators",
                          [](const auto& l) { return l.forwardDoorAnimator && l.backwardDoorAnimator; })}},
    {"lift: colliders the ride switches", kGameTrack, Each<PassableLift>(On()),
     {IsSet<PassableLift>("PassableLift with colliders to enable on start and to deactivate on finish",
                          [](const auto& l) {
                            // Both lists must have something in them; the entries themselves are
                            // not looked at. The row uses kGameTrack, so the small stand-alone
                            // lift template is exempt, as it is from the door row above.
                            return !l.colliderToEnableOnStart.empty() && !l.colliderToDeactivateOnFinish.empty();
                          })}},
};

// The arena: its root, element spawner, runners' root and theme, and what
// the element spawner places beside it.
const std::vector<Row> kArenaAndThemes = {
    {"level scene: arena spawner, sea and path graph", kLevelScene, Below(),
     {Is<ArenaSpawner>(), Is<WaterSelector>(), Is<engine::AstarPath>()}},
    {"level scene: the placed arena", kLevelScene, Below(), {Is<Arena>()}},
    {"arena: three stage areas, element spawner and theme", kArena, Each<Arena>(Below()),
     {Is<CollectibleSpawnAreaBase>(3), Is<ArenaElementSpawner>(), Is<ThemeHandler>()}},
    {"arena element spawner: runners' root below it", kArena, Each<ArenaElementSpawner>(Below("*")),
     {Is<AIHackHandler>()}},
    {"arena element spawner: the templates it places", kArena, Each<ArenaElementSpawner>(On()),
     {IsSet<ArenaElementSpawner>("ArenaElementSpawner with its button, end stage, gate, player and AI templates",
                                 [](const auto& e) {
                                   // This asks whether the handles are set, not what the templates
                                   // contain. Dropping one of the five from the spawner fails here
                                   // with the spawner's path, even where no other row would notice
                                   // that the placed object is absent.
                                   return e.pushableButtonTemplate.valid() && e.endStageTemplate.valid() &&
                                          e.gateTemplate.valid() && e.playerTemplate.valid() && e.aiTemplate.valid();
                                 })}},
    {"arena: its end stage", kArena, Below(), {Is<EndPassableHolder>()}},
};

// Shared by two rows: the fall zone template must carry it on its root, while in an arena scene
// one such trigger anywhere is enough.
Need FallZone() {
  return IsSet<engine::Collider>("a trigger tagged \"LevelEnd\"", [](const engine::Collider& c) {
    // Both conditions are asked of one collider and its own object. A trigger on a parent and the
    // tag on its child do not add up to a fall zone.
    return c.isTrigger() && c.gameObject()->CompareTag("LevelEnd");
  });
}

// Level end: the decision in the scene, the fall zones under the track.
const std::vector<Row> kLevelEnd = {
    {"level scene: level-end decision", kLevelScene, Below(), {Is<WinLoseController>()}},
    {"level scene: player's level timers", kLevelScene, Below(), {Is<PlayerGAHandler>()}},
    {"fall zone: its trigger", kFallZone, On(), {FallZone()}},
    {"arena: fall zone under the track", kArena, Below(), {FallZone()}},
};

// The finish: end passable, multiplier cubes, podium and coloured areas.
const std::vector<Row> kFinish = {
    {"end stage: end passable, cubes, cube colours and podium", kEndStage, Below(),
     {Is<EndPassableHolder>(), Is<EndCube>(content::endstage::kCubeCount), Is<EndStageHolder>(), Is<StandingHolder>()}},
    {"end passable: its trigger", kEndStage, Each<EndPassableHolder>(On()), {Trigger()}},
    {"cube: trigger, stand and fade set", kEndStage, Each<EndCube>(On()),
     {Trigger(), IsSet<EndCube>("EndCube with its stand, fading renderers and material", [](const auto& c) {
        // Checked cube by cube through the anchor, after the first row of this table has asked for
        // at least kCubeCount cubes. One cube without its material therefore gives one failure
        // with that cube's path, and the others still pass.
        return c.characterParent && c.toTransparent && c.toDisable && c.transparentMat;
      })}},
    {"cube: multiplier label and skinned mesh", kEndStage, Each<EndCube>(Below()),
     {Is<engine::Text>(), Is<engine::SkinnedMeshRenderer>()}},
    {"cube colours: the renderers they colour", kEndStage, Each<EndStageHolder>(On()),
     {IsSet<EndStageHolder>("EndStageHolder with renderers", [](const auto& h) { return !h.renderers.empty(); })}},
    {"podium: its trigger", kEndStage, Each<StandingHolder>(On()), {Trigger()}},
    {"podium: steps with their seats", kEndStage, Each<StandingHolder>(Among("*/RefPoint")),
     {Exists("a step's \"RefPoint\"", 3)}},
    {"podium step: standing stage", kEndStage, Each<StandingHolder>(On("*")), {Is<StandingStage>()}},
    {"end stage: coloured areas, their changers, end-passable colours, animation events", kEndStage, Below(),
     {Is<ActivatableArea>(), Is<EndStageAreaChanger>(), Is<EndPassableColorSetter>(),
      Is<EndStageAnimationEventHandler>()}},
    {"coloured area: its trigger and changers", kEndStage, Each<ActivatableArea>(Below()),
     {Trigger(), Is<EndStageAreaChanger>()}},
    {"area changer: its renderer", kEndStage, Each<EndStageAreaChanger>(On()), {Is<engine::Renderer>()}},
    {"end-passable colours: trigger and the end passable's root", kEndStage, Each<EndPassableColorSetter>(On()),
     {Trigger(), IsSet<EndPassableColorSetter>("EndPassableColorSetter with the end passable's root",
                                               [](const auto& s) { return bool(s.endPassableRoot); })}},
    {"end stage animation events: the animator they shake", kEndStage, Each<EndStageAnimationEventHandler>(On()),
     {Is<engine::Animator>()}},
};

// Game flow and play records: the boot scene's kept game manager.
const std::vector<Row> kGameFlow = {
    {"boot scene: game manager, sounds, fonts", kBoot, Below(),
     {Is<GameManager>(), Is<Kvh::Core::SoundManager>(), Is<FontManagerBuiltIn>()}},
    {"game manager: kept across loads, with the play records", kBoot, Each<GameManager>(On()),
     {Is<DDOS>(), Is<PlayerData>(),
      IsSet<GameManager>("GameManager with its three render tiers", [](const auto& gm) {
        // The list must hold exactly three entries; a fourth tier fails this just as a missing one
        // does, so the number here has to change together with the manager's list.
        if (gm.adaptiveUrpAssets.size() != 3) return false;
        // The right length is not enough, as a slot can exist and still be empty.
        for (const auto& a : gm.adaptiveUrpAssets)
          if (!a) return false;
        return true;
      })}},
};

// The screen switcher and the screens the level end opens.
const std::vector<Row> kScreens = {
    {"level scene: screen switcher", kLevelScene, Below(), {Is<UIManager>()}},
    {"screen switcher: start, race, revive and end screens", kLevelScene, Each<UIManager>(On()),
     {IsSet<UIManager>("UIManager with its start, game, revive and end canvases", [](const auto& ui) {
       // These are the switcher's own references. The next row asks separately that the revive and
       // end screens exist in the scene, so a screen that is present but not wired up fails here
       // and nowhere in that row.
       return ui.startCanvas && ui.gameCanvas && ui.reviveCanvas && ui.endCanvas;
     })}},
    {"level scene: revive and end screens", kLevelScene, Below(), {Is<ReviveCanvas>(), Is<EndCanvas>()}},
    {"level scene: settings and developer screens", kLevelScene, Below(),
     {Is<SettingsCanvas>(), Is<DevCanvas>(), Is<UI::Settings::AdaptiveSettings>()}},
    {"settings screen: its switches and buttons", kLevelScene, Each<SettingsCanvas>(On()),
     {IsSet<SettingsCanvas>("SettingsCanvas with its switches, consent, restore and language panel", [](const auto& c) {
       // Nine references share one label, so a failure says that the settings screen is incomplete
       // but not which field is empty. Splitting the need in two or more would make the message
       // narrower without changing what passes.
       return c.soundSlider && c.vibrationSlider && c.soundToggle && c.vibrationToggle && c.soundImage &&
              c.vibrationImage && c.dataSettingsButton && c.restorePurchasesButton && c.languagePanel;
     })}},
    {"render tier chooser: its animator and swipe speed", kLevelScene, Each<UI::Settings::AdaptiveSettings>(On()),
     {IsSet<UI::Settings::AdaptiveSettings>("AdaptiveSettings with its animator and a swipe speed",
                                            [](const auto& a) { return a.animator && a.speedThreshold > 0.f; })}},
    {"end screen: win and loss panels", kLevelScene, Each<EndCanvas>(Below()),
     {Is<WinObjectHandler>(), Is<LossObjectHandler>(), Is<NormalLevelEnd>()}},
    {"end screen: its balance text", kLevelScene, Each<EndCanvas>(On()),
     {IsSet<EndCanvas>("EndCanvas with its balance text", [](const auto& c) { return bool(c.mainCashText); })}},
    {"result panels: balance, coin target and no-thanks", kLevelScene, Each<EndingObjectHandler>(On()),
     {IsSet<EndingObjectHandler>("result panel with its balance text, coin target and no-thanks control",
                                 [](const auto& p) { return p.cashText && p.coinTarget && p.noThanksButton; })}},
    {"win panel: claims, meter, needle and record rows", kLevelScene, Each<WinObjectHandler>(On()),
     {IsSet<WinObjectHandler>("win panel with its gauge and x2 claims, meter, needle and record rows", [](const auto& p) {
       // These six are the win panel's own parts. The balance text, coin target and no-thanks
       // control are asked for in the EndingObjectHandler row, so a part added to the panel
       // belongs in whichever of the two rows covers the class that holds it.
       return p.miniGameObjButton && p.winCollectButton && p.miniGame && p.spinner && p.timePanel && p.brickPanel;
     })}},
    {"loss panel: double and skip", kLevelScene, Each<LossObjectHandler>(On()),
     {IsSet<LossObjectHandler>("loss panel with its double and skip controls",
                               [](const auto& p) { return p.loseCollectButton && p.loseSkipButton; })}},
    {"end screen: the reward level's panel", kLevelScene, Each<EndCanvas>(Below()), {Is<RewardWinObjectHandler>()}},
    {"level scene: the reward fly", kLevelScene, Below(), {Is<Kvh::UI::RewardSpawner>()}},
    {"screen switcher: the screens after a won level", kLevelScene, Each<UIManager>(On()),
     {IsSet<UIManager>("UIManager with its pre-bonus, chest and skin progress canvases", [](const auto& ui) {
       // The row covers kLevelScene as a whole, so the bonus scene and the idle arcade stage have
       // to wire these canvases too, not just the numbered race scenes.
       return ui.preBonusCanvas && ui.chestCanvas && ui.skinProgressCanvas;
     })}},
};

// The camera: the rig follows the player; its animation plays at the level end.
const std::vector<Row> kCamera = {
    {"camera rig: follow", kRig, On(), {Is<CameraFollow>()}},
    {"camera rig: falling snow", kRig, Each<CameraFollow>(On()),
     {IsSet<CameraFollow>("CameraFollow with its falling-snow effect",
                          [](const auto& f) { return bool(f.snowParticle); })}},
    {"camera rig: the camera", kRig, Among("*"), {Is<engine::Camera>()}},
    {"camera rig: end-of-level animation", kRig, Below(), {Is<CameraAnimation>()}},
    {"camera animation: the first-level hint", kRig, Each<CameraAnimation>(On()),
     {IsSet<CameraAnimation>("CameraAnimation with its tutorial template",
                             [](const auto& a) { return a.infinityTutorial.RuntimeKeyIsValid(); })}},
    {"camera animation: its animation and the follow above it", kRig, Each<CameraAnimation>(On()),
     {Is<engine::Animation>(),
      IsSet<CameraAnimation>("CameraAnimation with the camera follow in its parents", [](const CameraAnimation& a) {
        // The follow is looked up through the parents, so this breaks when the animated object is
        // moved out from under the rig. The parameter is spelled out as CameraAnimation on purpose
        // of syntax: with `auto`, the call to a member template with explicit arguments would need
        // the `template` keyword.
        return a.GetComponentInParent<CameraFollow>() != nullptr;
      })}},
    {"level scene: the camera rig", kLevelScene, Below(), {Is<CameraFollow>(), Is<engine::Camera>()}},
};

// The test walks this list and nothing else, so a table defined above but not entered here
// compiles and is never checked. It holds pointers, which avoids copying the rows; the order sets
// only the order in which failures are printed.
const std::vector<const std::vector<Row>*> kTables = {
    &kRunnerComposition, &kJoystickMovement, &kPathMovement, &kAnimation, &kAIBrain,  &kAITargets, &kBlocks,
    &kStageAreas,        &kSpawnersAndColours, &kSteps,      &kPassables, &kArenaAndThemes, &kLevelEnd,
    &kFinish,            &kGameFlow,         &kScreens,     &kCamera,
};

// One template or scene of the game's content, opened headless.
struct Source {
  // Becomes the last part of the test's name, so it has to be unique among the sources and contain
  // only letters, digits or underscores; GoogleTest refuses to run the suite otherwise.
  std::string name;
  // A single bit, never a combined mask: Open switches on the exact value, and a mask such as
  // kRunner would match none of its named cases.
  Kind kind;
  // Read for templates and arenas. Scenes are opened by number, which is why the numbered level
  // scenes can leave this empty.
  std::string path;  // template path, arena name or scene name
  // Used to load a level scene and then to confirm that it is the active one. Templates and arenas
  // keep -1 and never read it.
  int buildIndex = -1;
};

// GoogleTest finds this through the namespace of Source and prints the name in failure output,
// where it would otherwise dump the struct's raw bytes. It must stay in the same namespace as the
// struct.
void PrintTo(const Source& s, std::ostream* os) { *os << s.name; }

// Called while GoogleTest is registering the suite, before a fixture exists and before content is
// registered. It may therefore only put names, paths and indices together; a template lookup here
// would come too early.
std::vector<Source> Sources() {
  using namespace content::templates;
  // The templates, each opened alone, and the boot scene. An entry added here becomes a test of
  // its own, run against the rows whose mask has its kind.
  std::vector<Source> out = {
      {"PlayerRunner", kPlayer, kPlayerRunner},
      {"AIRunner", kAI, kAIRunner},
      {"AIBossRunner", kAIBoss, kAIBossRunner},
      {"Block", kBlock, kMainCollectible},
      {"CameraRig", kRig, kCameraRig},
      {"EndStage", kEndStage, content::arenas::kEndStage},
      {"FallZone", kFallZone, content::endstage::kFallZone},
      {"BridgeTemplate", kPassableTemplate, kBridge},
      {"LadderTemplate", kPassableTemplate, kLadder},
      {"LiftTemplate", kPassableTemplate, kLift},
      {"SlideTemplate", kPassableTemplate, kSlide},
      {"Boot", kBoot, "Boot", 0},
  };
  using namespace content::arenas;
  // An arena is added to the check simply by being in one of these lists. The lists must not share
  // an arena, since two tests of the same name are refused, and the arena names must be fit for a
  // test name once "Arena" is put in front.
  for (const auto& list : {NormalArenas(), EventArenas(), SnowArenas()})
    for (const auto& arena : list) out.push_back({"Arena" + arena, kArena, arena});
  // Scene 11 is the castle map, a walk without a race (tests/game/castlemap).
  for (int i = 1; i <= 12; ++i)
    if (i != 11) out.push_back({"Scene" + std::to_string(i), kLevelScene, "", i});
  // The loop above gives eleven numbered scenes, 1 to 12 without 11. With this one and the next
  // there are thirteen level scenes, and every kLevelScene row is checked on each of them.
  out.push_back({"BonusScene", kLevelScene, "BonusScene", content::scenes::kBonusSceneIndex});
  out.push_back({"IdleArcadeStage", kLevelScene, "IdleArcadeStage", content::scenes::kIdleArcadeStageIndex});
  return out;
}

// Roots of the active scene joined with those of the scene that holds objects kept across loads.
// Leaving out the second part would hide a kept object, such as the boot scene's game manager,
// from rows that start at the scene.
std::vector<engine::GameObject*> SceneRoots() {
  auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  for (auto* g : engine::SceneManager::DontDestroyOnLoadScene().GetRootGameObjects()) roots.push_back(g);
  return roots;
}

// GoogleTest builds a new fixture for each source, so every source is opened in a world of its own
// and nothing placed for one is still there for the next.
struct ComponentsCheck : ::testing::TestWithParam<Source> {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  void SetUp() override {
    // Has to come before Open, which looks templates up by path and loads scenes by index; both
    // rely on what is registered here.
    content::RegisterAll();
    // The saved level steers what the game loads: the boot test saves 10 and gets the scene for
    // level 11. Pinning it to 0, the first level, makes each source open the same way every time.
    Kvh::Save::SaveSystem::SetLevel(0);
  }

  // The source as the game opens it; false when it could not be opened.
  bool Open(const Source& s, engine::GameObject*& root) {
    // Null tells the caller that a whole scene was opened. The template branch alone sets it, and
    // the hierarchy is then built from that instance and not from the scene's roots.
    root = nullptr;
    switch (s.kind) {
      case kBoot: {
        engine::Settings::Set("probe.url", "");  // no network: the boot waits for nothing
        // Nothing is registered or loaded by index from the Source here; the boot scene is number
        // 0.
        engine::SceneManager::LoadScene(0);
        world.Step(2);
        // The boot moves on to a level by itself. These rows are about the boot scene's own
        // objects, so they have to be looked at while it is still the active one.
        return engine::SceneManager::ActiveIndex() == 0;
      }
      case kLevelScene: {
        auto op = engine::SceneManager::LoadSceneAsync(s.buildIndex);
        // A load that gives no operation, or is not done within the step limit, is reported as
        // "did not open" and not as a long list of missing components. Capturing `op` by reference
        // is fine, as StepUntil returns before it goes out of scope.
        if (!op || !world.StepUntil([&] { return op->isDone(); }, 10)) return false;
        world.Step(10);  // the arena's graph loads five frames in
        // Done loading is not enough: if another scene had become active by now, the rows would be
        // judged on the wrong objects.
        return engine::SceneManager::ActiveIndex() == s.buildIndex;
      }
      // The arena goes into a scene and is not opened as a lone template, because its element
      // spawner also places things beside the arena. Those would lie outside the instance's own
      // subtree, so `root` stays null and the rows search the entire scene.
      case kArena: {
        const std::string path = content::arenas::kArenaTemplateFolder + s.path;
        // The builder runs when the scene is loaded, not at registration, so it holds its own copy
        // of the path. Registration and load must use the same index.
        engine::SceneManager::RegisterScene(98, "ComponentsCheck", [path](engine::Scene) {
          engine::Instantiate(engine::Template::Find(path));
        });
        engine::SceneManager::LoadScene(98);
        // The spawner needs frames to run in before what it places can be found; checking right
        // after the load would miss it.
        world.Step(3);
        // Confirms that an Arena was placed. What the spawner added around it is left to the rows,
        // which can say which part is missing.
        return engine::FindObjectOfType<Arena>() != nullptr;
      }
      // Takes the remaining eight kinds, each a template opened by its path. A new template kind
      // needs no case of its own, while a new scene kind does, since it would otherwise be looked
      // up here as a template.
      default: {
        root = engine::Instantiate(engine::Template::Find(s.path));
        // Lets the components run their first frames, so that the needs are judged on a working
        // instance and references set up at start count as well.
        world.Step(2);
        return root != nullptr;
      }
    }
  }
};

// Opens one source, views it as a hierarchy and applies each row whose mask includes the source's
// kind. Missing components are added as non-fatal failures, so a single run lists everything a
// source lacks and does not stop at the first gap.
TEST_P(ComponentsCheck, CarriesWhatTheGameLooksFor) {
  const Source& source = GetParam();
  engine::GameObject* root = nullptr;
  // Fatal, unlike the row failures: with nothing opened, `root` would be null and the rows would
  // be judged on whatever scene happens to be active.
  ASSERT_TRUE(Open(source, root)) << source.name << " did not open";
  // Either an instance and no scene roots, or no instance and the scene's roots. This comes after
  // Open because the roots are collected at this moment; objects placed in a later frame would not
  // be in the list.
  const Hierarchy hierarchy(root, root ? std::vector<engine::GameObject*>{} : SceneRoots());
  int checked = 0;
  for (const auto* table : kTables)
    for (const Row& row : *table) {
      // For the AI runner (2), a kRunner row (3) gives 3 & 2 = 2 and is checked; a kPlayer row (1)
      // gives 1 & 2 = 0 and is skipped.
      if (!(row.kinds & source.kind)) continue;
      ++checked;
      // Each returned string is one shortfall, already holding the object's path. Putting the
      // subject in front tells in the game's own words which rule it broke.
      for (const auto& failure : Check(hierarchy, row.where, row.needs))
        ADD_FAILURE() << row.subject << ": " << failure;
    }
  // Without this, a source whose kind appears in no mask would pass without having been examined.
  // What is counted is rows that apply to the kind, before their anchors are looked up.
  EXPECT_GT(checked, 0) << "no row is about " << source.name;
}

// The last argument names each test after its source, as in
// Content/ComponentsCheck.CarriesWhatTheGameLooksFor/CameraRig, so one template can be run alone
// with --gtest_filter.
INSTANTIATE_TEST_SUITE_P(Content, ComponentsCheck, ::testing::ValuesIn(Sources()),
                         [](const auto& info) { return info.param.name; });

// The check itself: a path that leads nowhere, a missing component and a
// count short of its need are each reported with the object's path.
TEST(ComponentsCheckRules, ReportsTheObjectPathAndWhatIsMissing) {
  // No content folder and no RegisterAll: the objects are made by hand from engine parts, so a
  // failure here is about the check's rules and not about the game's content.
  engine::testing::World world;
  engine::GameObject* root = nullptr;
  // Builds Runner, with a trigger box, over Skin, which has two children: Model with an Animator
  // and Bare with nothing. Bare is there to be the object that falls short when every child must
  // carry the component itself.
  engine::BuildScope([&] {
    root = engine::GameObject::Create("Runner");
    // A BoxCollider, while the cases ask for the base class Collider, so finding it also shows
    // that subclasses count.
    root->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* skin = engine::GameObject::Create("Skin", root->transform());
    engine::GameObject::Create("Model", skin->transform())->AddComponent<engine::Animator>();
    engine::GameObject::Create("Bare", skin->transform());
  });
  // The runner is the hierarchy's root, so ".." must stop at it, and the scene root list stays
  // empty.
  const Hierarchy h(root, {});
  struct Case {
    const char* what;
    Where where;
    std::vector<Need> needs;
    // The exact lines Check must return, in order. Empty means the row holds, which is also the
    // right answer when an anchor matches no object.
    std::vector<std::string> failures;
  };
  const Case cases[] = {
      {"present on the root", On(), {Is<engine::Collider>(), Trigger()}, {}},
      {"every skin model, one bare", On("Skin/*"), {Is<engine::Animator>()}, {"Runner/Skin/Bare lacks Animator"}},
      {"among the skin models", Among("Skin/*"), {Is<engine::Animator>()}, {}},
      {"short of a count", Below(), {Is<engine::Animator>(2)}, {"Runner and below lacks Animator (1 of 2)"}},
      {"a path to nothing", On("Skin/Hat"), {Is<engine::Animator>()}, {"Runner: nothing at 'Skin/Hat'"}},
      {"above the root", Each<engine::Animator>(Below("../..")), {Is<engine::Collider>()}, {}},
      {"no anchor, nothing to check", Each<engine::Camera>(On("Nowhere")), {Is<engine::Camera>()}, {}},
      {"the parent of the root", On(".."), {Is<engine::Collider>()}, {"Runner: nothing at '..'"}},
  };
  // The whole list is compared, so an extra failure, a different wording or another order breaks a
  // case just as a missing line does. Changing a message in Check means changing it here.
  for (const auto& c : cases) EXPECT_EQ(Check(h, c.where, c.needs), c.failures) << c.what;
}

}  // namespace
