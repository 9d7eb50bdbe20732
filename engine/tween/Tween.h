#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class Text;
class Transform;

// The tween verbs. Each makes a tween that starts on the next tween update
// (this frame's, when made before it), reads its start value then, and
// returns a handle for chaining settings. Transform verbs target the
// transform: Kill(transform) stops them, and they die silently with it.
// Every verb's ease is OutQuad unless set, except punches and shakes (Linear).
class Tween {
 public:
  // ---- transforms ----
  static TweenHandle Move(Transform* t, const glm::vec3& to, float duration);
  static TweenHandle MoveX(Transform* t, float to, float duration);
  static TweenHandle MoveY(Transform* t, float to, float duration);
  static TweenHandle MoveZ(Transform* t, float to, float duration);
  static TweenHandle LocalMove(Transform* t, const glm::vec3& to, float duration);
  static TweenHandle LocalMoveX(Transform* t, float to, float duration);
  static TweenHandle LocalMoveY(Transform* t, float to, float duration);
  static TweenHandle LocalMoveZ(Transform* t, float to, float duration);
  // Euler angles in degrees.
  static TweenHandle Rotate(Transform* t, const glm::vec3& toEuler, float duration, RotateMode mode = RotateMode::Fast);
  static TweenHandle Rotate(Transform* t, const glm::quat& to, float duration);
  static TweenHandle LocalRotate(Transform* t, const glm::vec3& toEuler, float duration,
                                 RotateMode mode = RotateMode::Fast);
  static TweenHandle LocalRotate(Transform* t, const glm::quat& to, float duration);
  static TweenHandle Scale(Transform* t, const glm::vec3& to, float duration);
  static TweenHandle Scale(Transform* t, float uniform, float duration);
  static TweenHandle ScaleX(Transform* t, float to, float duration);
  static TweenHandle ScaleY(Transform* t, float to, float duration);
  static TweenHandle ScaleZ(Transform* t, float to, float duration);
  // Arcs to `to` in `jumps` hops of height `power`.
  static TweenHandle Jump(Transform* t, const glm::vec3& to, float power, int jumps, float duration);
  static TweenHandle LocalJump(Transform* t, const glm::vec3& to, float power, int jumps, float duration);
  // Swings out by `punch` and back to the start: `vibrato` swings, each
  // smaller; `elasticity` (0..1) is how far it swings past the start.
  static TweenHandle PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                                   float elasticity = 1.f);
  static TweenHandle PunchRotation(Transform* t, const glm::vec3& punchEuler, float duration, int vibrato = 10,
                                   float elasticity = 1.f);
  static TweenHandle PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                                float elasticity = 1.f);
  // Random fading offsets up to `strength` per axis, `vibrato` per tween,
  // ending at the start value. Uses its own generator: the game's seeded
  // random sequence is left untouched.
  static TweenHandle ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10);
  static TweenHandle ShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10);

  // ---- materials (target: the material; they die with it) ----
  // The main colour, "_BaseColor".
  static TweenHandle ColorTo(Material* m, const Color& to, float duration);
  static TweenHandle ColorTo(Material* m, const std::string& property, const Color& to, float duration);
  static TweenHandle ColorTo(const std::shared_ptr<Material>& m, const Color& to, float duration) {
    return ColorTo(m.get(), to, duration);
  }
  static TweenHandle ColorTo(const std::shared_ptr<Material>& m, const std::string& property, const Color& to,
                             float duration) {
    return ColorTo(m.get(), property, to, duration);
  }
  static TweenHandle Fade(Material* m, float toAlpha, float duration);
  static TweenHandle FloatTo(Material* m, const std::string& property, float to, float duration);

  // ---- UI (target: the element; anchored position and size target the
  // element's Transform, as transform verbs do, so Kill(transform) and
  // Kill(rectTransform) stop them all) ----
  static TweenHandle ColorTo(Graphic* g, const Color& to, float duration);
  // Images and texts.
  static TweenHandle Fade(Graphic* g, float toAlpha, float duration);
  static TweenHandle Fade(CanvasGroup* group, float toAlpha, float duration);
  static TweenHandle FillAmount(Image* image, float to, float duration);
  static TweenHandle AnchorPos(RectTransform* rt, const glm::vec2& to, float duration);
  static TweenHandle AnchorPosX(RectTransform* rt, float to, float duration);
  static TweenHandle AnchorPosY(RectTransform* rt, float to, float duration);
  static TweenHandle SizeDelta(RectTransform* rt, const glm::vec2& to, float duration);
  // One glyph of a text (index into its visible characters).
  static TweenHandle CharacterScale(Text* text, int index, float to, float duration);
  static TweenHandle CharacterColor(Text* text, int index, const Color& to, float duration);
  static TweenHandle CharacterOffset(Text* text, int index, const glm::vec2& to, float duration);

  // ---- any value through a getter and a setter ----
  // T: float, int, glm::vec2/3/4, glm::quat or Color. No target: add one
  // with SetTarget so Kill(target) finds it and it dies with the object.
  template <class T>
  static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                        std::type_identity_t<std::function<void(const T&)>> setter, T to, float duration) {
    auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), to, duration);
    TweenManager::Add(core);
    return TweenHandle(core);
  }
  // The alpha of a colour read and written through a getter and setter
  // (a material colour, an image tint).
  static TweenHandle Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float toAlpha,
                          float duration);
  // A float from `from` to `to`, handed to `onValue` (no target).
  static TweenHandle Virtual(float from, float to, float duration, std::function<void(float)> onValue);
  // Calls `fn` after `delay` seconds (real seconds with `unscaledTime`).
  static TweenHandle DelayedCall(float delay, std::function<void()> fn, bool unscaledTime = false);

  // ---- by target (root tweens only; a nested tween follows its sequence) ----
  static int Kill(const void* target, bool complete = false) { return TweenManager::Kill(target, complete); }
  static int Complete(const void* target) { return TweenManager::Complete(target); }
  static int Pause(const void* target) { return TweenManager::Pause(target); }
  static int Play(const void* target) { return TweenManager::Play(target); }
  static bool IsTweening(const void* target, bool alsoPaused = false) {
    return TweenManager::IsTweening(target, alsoPaused);
  }
  static int Kill(const RectTransform* rt, bool complete = false);
  static int Complete(const RectTransform* rt);
  static bool IsTweening(const RectTransform* rt, bool alsoPaused = false);
  static int KillAll(bool complete = false) { return TweenManager::KillAll(complete); }
  static int ActiveCount() { return TweenManager::ActiveCount(); }

 private:
  template <class T>
  static TweenHandle OnTransform(Transform* t, std::function<T()> getter, std::function<void(const T&)> setter,
                                 T to, float duration);
  // A value tween keyed by `key` that dies with `life`.
  template <class T>
  static TweenHandle OnObject(const void* key, const Object* life, std::function<T()> getter,
                              std::function<void(const T&)> setter, T to, float duration);
};

}  // namespace engine
