#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// Swing k of `vibrato` reaches (1 - k / vibrato) of the punch, alternating
// sides; the far side is scaled by elasticity.
float PunchWave(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  const int n = std::max(vibrato, 1);
  const float x = t * static_cast<float>(n);
  const int k = std::min(static_cast<int>(x), n - 1);
  const float u = x - static_cast<float>(k);
  const float amplitude = 1.f - static_cast<float>(k) / static_cast<float>(n);
  const float side = k % 2 == 0 ? 1.f : -std::clamp(elasticity, 0.f, 1.f);
  return side * amplitude * std::sin(u * kPi);
}

detail::ValueTween<glm::vec3>::Mixer PunchMixer(int vibrato, float elasticity) {
  return [vibrato, elasticity](const glm::vec3& start, const glm::vec3& punch, float e, int) {
    return start + punch * PunchWave(e, vibrato, elasticity);
  };
}

detail::ValueTween<glm::vec3>::Mixer ShakeMixer(const glm::vec3& strength, int vibrato) {
  const int n = std::max(vibrato, 1);
  auto points = std::make_shared<std::vector<glm::vec3>>(n + 1, glm::vec3(0));
  std::minstd_rand rng(TweenManager::NextSeed());
  std::uniform_real_distribution<float> unit(-1.f, 1.f);
  for (int i = 1; i < n; ++i) {
    const float fade = 1.f - static_cast<float>(i) / static_cast<float>(n);
    (*points)[i] = strength * glm::vec3(unit(rng), unit(rng), unit(rng)) * fade;
  }
  return [points, n](const glm::vec3& start, const glm::vec3&, float e, int) {
    const float x = std::clamp(e, 0.f, 1.f) * static_cast<float>(n);
    const int i = std::min(static_cast<int>(x), n - 1);
    return start + glm::mix((*points)[i], (*points)[i + 1], x - static_cast<float>(i));
  };
}

detail::ValueTween<glm::vec3>::Mixer JumpMixer(float power, int jumps) {
  const float hops = static_cast<float>(std::max(jumps, 1));
  return [power, hops](const glm::vec3& start, const glm::vec3& end, float e, int) {
    glm::vec3 v = start + (end - start) * e;
    float f = e >= 1.f ? 0.f : e * hops - std::floor(e * hops);
    v.y += power * 4.f * f * (1.f - f);
    return v;
  };
}

TweenHandle Missing(const char* verb) {
  Log::Warning(std::string("Tween::") + verb + ": no transform");
  return {};
}
}  // namespace

template <class T>
TweenHandle Tween::OnTransform(Transform* t, std::function<T()> getter, std::function<void(const T&)> setter, T to,
                               float duration) {
  auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), to, duration);
  core->SetTarget(t, t);
  TweenManager::Add(core);
  return TweenHandle(core);
}

// ---- position ----
TweenHandle Tween::Move(Transform* t, const glm::vec3& to, float duration) {
  if (!t) return Missing("Move");
  return OnTransform<glm::vec3>(
      t, [t] { return t->position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, to, duration);
}

namespace {
template <int Axis>
std::function<float()> GetAxis(Transform* t, bool local) {
  return [t, local] { return (local ? t->localPosition() : t->position())[Axis]; };
}
template <int Axis>
std::function<void(const float&)> SetAxis(Transform* t, bool local) {
  return [t, local](const float& v) {
    glm::vec3 p = local ? t->localPosition() : t->position();
    p[Axis] = v;
    local ? t->SetLocalPosition(p) : t->SetPosition(p);
  };
}
template <int Axis>
std::function<float()> GetScaleAxis(Transform* t) {
  return [t] { return t->localScale()[Axis]; };
}
template <int Axis>
std::function<void(const float&)> SetScaleAxis(Transform* t) {
  return [t](const float& v) {
    glm::vec3 s = t->localScale();
    s[Axis] = v;
    t->SetLocalScale(s);
  };
}
}  // namespace

TweenHandle Tween::MoveX(Transform* t, float to, float duration) {
  if (!t) return Missing("MoveX");
  return OnTransform<float>(t, GetAxis<0>(t, false), SetAxis<0>(t, false), to, duration);
}
TweenHandle Tween::MoveY(Transform* t, float to, float duration) {
  if (!t) return Missing("MoveY");
  return OnTransform<float>(t, GetAxis<1>(t, false), SetAxis<1>(t, false), to, duration);
}
TweenHandle Tween::MoveZ(Transform* t, float to, float duration) {
  if (!t) return Missing("MoveZ");
  return OnTransform<float>(t, GetAxis<2>(t, false), SetAxis<2>(t, false), to, duration);
}

TweenHandle Tween::LocalMove(Transform* t, const glm::vec3& to, float duration) {
  if (!t) return Missing("LocalMove");
  return OnTransform<glm::vec3>(
      t, [t] { return t->localPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); }, to, duration);
}
TweenHandle Tween::LocalMoveX(Transform* t, float to, float duration) {
  if (!t) return Missing("LocalMoveX");
  return OnTransform<float>(t, GetAxis<0>(t, true), SetAxis<0>(t, true), to, duration);
}
TweenHandle Tween::LocalMoveY(Transform* t, float to, float duration) {
  if (!t) return Missing("LocalMoveY");
  return OnTransform<float>(t, GetAxis<1>(t, true), SetAxis<1>(t, true), to, duration);
}
TweenHandle Tween::LocalMoveZ(Transform* t, float to, float duration) {
  if (!t) return Missing("LocalMoveZ");
  return OnTransform<float>(t, GetAxis<2>(t, true), SetAxis<2>(t, true), to, duration);
}

// ---- rotation ----
TweenHandle Tween::Rotate(Transform* t, const glm::vec3& toEuler, float duration, RotateMode mode) {
  if (!t) return Missing("Rotate");
  if (mode == RotateMode::FastBeyond360)
    return OnTransform<glm::vec3>(
        t, [t] { return t->eulerAngles(); }, [t](const glm::vec3& v) { t->SetEulerAngles(v); }, toEuler, duration);
  return Rotate(t, Euler(toEuler), duration);
}

TweenHandle Tween::Rotate(Transform* t, const glm::quat& to, float duration) {
  if (!t) return Missing("Rotate");
  return OnTransform<glm::quat>(
      t, [t] { return t->rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); }, to, duration);
}

TweenHandle Tween::LocalRotate(Transform* t, const glm::vec3& toEuler, float duration, RotateMode mode) {
  if (!t) return Missing("LocalRotate");
  if (mode == RotateMode::FastBeyond360)
    return OnTransform<glm::vec3>(
        t, [t] { return t->localEulerAngles(); }, [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); }, toEuler,
        duration);
  return LocalRotate(t, Euler(toEuler), duration);
}

TweenHandle Tween::LocalRotate(Transform* t, const glm::quat& to, float duration) {
  if (!t) return Missing("LocalRotate");
  return OnTransform<glm::quat>(
      t, [t] { return t->localRotation(); }, [t](const glm::quat& q) { t->SetLocalRotation(q); }, to, duration);
}

// ---- scale ----
TweenHandle Tween::Scale(Transform* t, const glm::vec3& to, float duration) {
  if (!t) return Missing("Scale");
  return OnTransform<glm::vec3>(
      t, [t] { return t->localScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, to, duration);
}
TweenHandle Tween::Scale(Transform* t, float uniform, float duration) {
  return Scale(t, glm::vec3(uniform), duration);
}
TweenHandle Tween::ScaleX(Transform* t, float to, float duration) {
  if (!t) return Missing("ScaleX");
  return OnTransform<float>(t, GetScaleAxis<0>(t), SetScaleAxis<0>(t), to, duration);
}
TweenHandle Tween::ScaleY(Transform* t, float to, float duration) {
  if (!t) return Missing("ScaleY");
  return OnTransform<float>(t, GetScaleAxis<1>(t), SetScaleAxis<1>(t), to, duration);
}
TweenHandle Tween::ScaleZ(Transform* t, float to, float duration) {
  if (!t) return Missing("ScaleZ");
  return OnTransform<float>(t, GetScaleAxis<2>(t), SetScaleAxis<2>(t), to, duration);
}

// ---- jumps, punches, shakes ----
namespace {
TweenHandle WithMixer(const TweenHandle& h, detail::ValueTween<glm::vec3>::Mixer mixer, Ease ease) {
  if (auto* core = dynamic_cast<detail::ValueTween<glm::vec3>*>(h.core().get())) {
    core->SetMixer(std::move(mixer));
    core->ease = ease;
  }
  return h;
}
}  // namespace

TweenHandle Tween::Jump(Transform* t, const glm::vec3& to, float power, int jumps, float duration) {
  return WithMixer(Move(t, to, duration), JumpMixer(power, jumps), Ease::OutQuad);
}
TweenHandle Tween::LocalJump(Transform* t, const glm::vec3& to, float power, int jumps, float duration) {
  return WithMixer(LocalMove(t, to, duration), JumpMixer(power, jumps), Ease::OutQuad);
}

TweenHandle Tween::PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return WithMixer(LocalMove(t, punch, duration), PunchMixer(vibrato, elasticity), Ease::Linear);
}
TweenHandle Tween::PunchRotation(Transform* t, const glm::vec3& punchEuler, float duration, int vibrato,
                                 float elasticity) {
  if (!t) return Missing("PunchRotation");
  // Offsets in Euler degrees applied on top of the start rotation.
  return WithMixer(OnTransform<glm::vec3>(
                       t, [] { return glm::vec3(0); },
                       [t, base = std::make_shared<std::optional<glm::quat>>()](const glm::vec3& offset) {
                         if (!*base) *base = t->localRotation();
                         t->SetLocalRotation(**base * Euler(offset));
                       },
                       punchEuler, duration),
                   PunchMixer(vibrato, elasticity), Ease::Linear);
}
TweenHandle Tween::PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return WithMixer(Scale(t, punch, duration), PunchMixer(vibrato, elasticity), Ease::Linear);
}

TweenHandle Tween::ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato) {
  return WithMixer(LocalMove(t, strength, duration), ShakeMixer(strength, vibrato), Ease::Linear);
}
TweenHandle Tween::ShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato) {
  return WithMixer(Scale(t, strength, duration), ShakeMixer(strength, vibrato), Ease::Linear);
}

// ---- values ----
TweenHandle Tween::Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float toAlpha,
                        float duration) {
  auto get = [getter] { return getter ? getter().a : 0.f; };
  auto set = [getter, setter](const float& a) {
    if (!getter || !setter) return;
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return To<float>(get, set, toAlpha, duration);
}

TweenHandle Tween::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
  auto core = std::make_shared<detail::ValueTween<float>>(
      nullptr, [fn = std::move(onValue)](const float& v) { if (fn) fn(v); }, to, duration);
  core->SetStart(from);
  TweenManager::Add(core);
  return TweenHandle(core);
}

TweenHandle Tween::DelayedCall(float delay, std::function<void()> fn, bool unscaledTime) {
  auto s = Sequence::Create();
  s.AppendInterval(delay).SetUpdate(unscaledTime).OnComplete(std::move(fn));
  return s;
}

}  // namespace engine
