/*
 * Turns each verb into a value tween: a getter that reads the start value, a setter that writes
 * each step, an end value and a duration. OnTransform and OnObject bind the tween to a target, add
 * it to TweenManager and return its handle. Jumps, punches and shakes build an ordinary vector
 * tween first, then WithMixer replaces how start and end are blended. For a null target the verbs
 * log a warning and return an empty handle.
 */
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
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// Swing k of `vibrato` reaches (1 - k / vibrato) of the punch, alternating
// sides; the far side is scaled by elasticity.
float PunchWave(float t, int vibrato, float elasticity) {
  // Both ends give exactly 0, so a punch begins and finishes on the start value. In between, with
  // vibrato 4, elasticity 0.5 and t 0.375: x is 1.5, k is 1, u is 0.5, amplitude is 0.75 and side
  // is -0.5, which gives -0.375.
  if (t <= 0 || t >= 1) return 0;
  const int n = std::max(vibrato, 1);
  const float x = t * static_cast<float>(n);
  // Rounding can bring x up to n for t just under 1; the cap keeps k on the last swing.
  const int k = std::min(static_cast<int>(x), n - 1);
  const float u = x - static_cast<float>(k);
  const float amplitude = 1.f - static_cast<float>(k) / static_cast<float>(n);
  // Even swings go toward the punch, odd ones away from it. Elasticity 0 flattens the odd swings
  // to the start value, 1 gives them their full amplitude.
  const float side = k % 2 == 0 ? 1.f : -std::clamp(elasticity, 0.f, 1.f);
  return side * amplitude * std::sin(u * kPi);
}

// The tween's end value is read as an offset from the start, not as a destination, so the verbs
// pass the punch itself as the end value.
detail::ValueTween<glm::vec3>::Mixer PunchMixer(int vibrato, float elasticity) {
  return [vibrato, elasticity](const glm::vec3& start, const glm::vec3& punch, float e, int) {
    return start + punch * PunchWave(e, vibrato, elasticity);
  };
}

// The random offsets are drawn once, when the tween is made, so seeking, rewinding and looping
// replay the same path. The table is shared because copies of the returned function must see the
// same points.
detail::ValueTween<glm::vec3>::Mixer ShakeMixer(const glm::vec3& strength, int vibrato) {
  const int n = std::max(vibrato, 1);
  auto points = std::make_shared<std::vector<glm::vec3>>(n + 1, glm::vec3(0));
  std::minstd_rand rng(TweenManager::NextSeed());
  std::uniform_real_distribution<float> unit(-1.f, 1.f);
  // Points 0 and n stay zero, which pins both ends to the start value. Inner points shrink with i:
  // with n 10, point 3 reaches at most 0.7 of the strength on each axis.
  for (int i = 1; i < n; ++i) {
    const float fade = 1.f - static_cast<float>(i) / static_cast<float>(n);
    (*points)[i] = strength * glm::vec3(unit(rng), unit(rng), unit(rng)) * fade;
  }
  return [points, n](const glm::vec3& start, const glm::vec3&, float e, int) {
    const float x = std::clamp(e, 0.f, 1.f) * static_cast<float>(n);
    // At e 1 the index is capped at n - 1 and the fraction is 1, so the result is point n and
    // nothing past it is read. With n 10, e 0.25 gives x 2.5, halfway between points 2 and 3.
    const int i = std::min(static_cast<int>(x), n - 1);
    return start + glm::mix((*points)[i], (*points)[i + 1], x - static_cast<float>(i));
  };
}

detail::ValueTween<glm::vec3>::Mixer JumpMixer(float power, int jumps) {
  const float hops = static_cast<float>(std::max(jumps, 1));
  return [power, hops](const glm::vec3& start, const glm::vec3& end, float e, int) {
    glm::vec3 v = start + (end - start) * e;
    // f is the progress within the current hop. An ease that overshoots past 1 would begin another
    // hop, so the height is held at 0 from there on.
    float f = e >= 1.f ? 0.f : e * hops - std::floor(e * hops);
    // 4f(1 - f) is a parabola that is 0 at both ends of a hop and 1 in its middle. The height
    // rides on the straight line from start to end: with 2 jumps, e 0.25 is a full `power` above
    // that line and e 0.5 touches it.
    v.y += power * 4.f * f * (1.f - f);
    return v;
  };
}

TweenHandle Missing(const char* verb, const char* what = "transform") {
  Log::Warning(std::string("Tween::") + verb + ": no " + what);
  return {};
}
}  // namespace

// The transform is both the key that Kill looks up and the object whose life bounds the tween. The
// getters and setters hold a raw pointer to it, so they rely on that binding.
template <class T>
TweenHandle Tween::OnTransform(Transform* t, std::function<T()> getter, std::function<void(const T&)> setter, T to,
                               float duration) {
  auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), to, duration);
  core->SetTarget(t, t);
  TweenManager::Add(core);
  return TweenHandle(core);
}

// Takes the key and the lifetime object separately, because the RectTransform verbs are keyed by
// the Transform but must end with the RectTransform they write to.
template <class T>
TweenHandle Tween::OnObject(const void* key, const Object* life, std::function<T()> getter,
                            std::function<void(const T&)> setter, T to, float duration) {
  auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), to, duration);
  core->SetTarget(key, life);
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
// Reads the whole position again on each write and replaces one axis, so MoveX and MoveY can run
// together on one transform. A position captured at the start would undo what the other tween
// wrote.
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
// Works like SetAxis: the other two scale axes are read fresh on each write and put back as they
// are.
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
  // Interpolates the angles themselves, so going from 0 to 720 on one axis makes two full turns.
  // The quaternion path below sees 720 and 0 as the same rotation and would not turn at all.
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
// Swaps the blend and the default ease of a tween that a plain verb has just made. An empty handle
// has no core, so the cast gives null and the handle passes through unchanged. The cast also
// requires a vec3 tween.
TweenHandle WithMixer(const TweenHandle& h, detail::ValueTween<glm::vec3>::Mixer mixer, Ease ease) {
  if (auto* core = dynamic_cast<detail::ValueTween<glm::vec3>*>(h.core().get())) {
    core->SetMixer(std::move(mixer));
    core->ease = ease;
  }
  return h;
}
}  // namespace

// The ease drives the hops as well as the travel. Under OutQuad the first of two hops ends at e
// 0.5, about 29% into the duration, and the second takes the rest. A null transform is caught in
// Move, so the warning names that verb.
TweenHandle Tween::Jump(Transform* t, const glm::vec3& to, float power, int jumps, float duration) {
  return WithMixer(Move(t, to, duration), JumpMixer(power, jumps), Ease::OutQuad);
}
TweenHandle Tween::LocalJump(Transform* t, const glm::vec3& to, float power, int jumps, float duration) {
  return WithMixer(LocalMove(t, to, duration), JumpMixer(power, jumps), Ease::OutQuad);
}

// The punch goes in as LocalMove's destination, but PunchMixer adds it to the start position, and
// the tween ends where it began.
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
                         // The base rotation is taken at the first write rather than when the verb
                         // is called, so rotation changes made before then are kept. It sits
                         // behind a shared pointer so that copies of the setter use one base, and
                         // later writes reuse it instead of piling offset upon offset.
                         if (!*base) *base = t->localRotation();
                         // Multiplying on the right turns the offset about the base rotation's own
                         // axes. A zero offset gives back the base.
                         t->SetLocalRotation(**base * Euler(offset));
                       },
                       punchEuler, duration),
                   PunchMixer(vibrato, elasticity), Ease::Linear);
}
TweenHandle Tween::PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  // The offset is added, not multiplied: scale 1 with punch 0.2 peaks at 1.2 on the first swing.
  return WithMixer(Scale(t, punch, duration), PunchMixer(vibrato, elasticity), Ease::Linear);
}

TweenHandle Tween::ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato) {
  // ShakeMixer ignores the end value given to LocalMove; the strength takes effect through the
  // mixer's table of points.
  return WithMixer(LocalMove(t, strength, duration), ShakeMixer(strength, vibrato), Ease::Linear);
}
TweenHandle Tween::ShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato) {
  return WithMixer(Scale(t, strength, duration), ShakeMixer(strength, vibrato), Ease::Linear);
}

// ---- materials ----
TweenHandle Tween::ColorTo(Material* m, const Color& to, float duration) {
  return ColorTo(m, Material::kBaseColor, to, duration);
}

TweenHandle Tween::ColorTo(Material* m, const std::string& property, const Color& to, float duration) {
  if (!m) return Missing("ColorTo", "material");
  // The property name is copied into both functions, since the caller's string may be gone by the
  // time the tween runs.
  return OnObject<Color>(
      m, m, [m, property] { return m->GetColor(property); },
      [m, property](const Color& c) { m->SetColor(property, c); }, to, duration);
}

TweenHandle Tween::Fade(Material* m, float toAlpha, float duration) {
  if (!m) return Missing("Fade", "material");
  return OnObject<float>(
      m, m, [m] { return m->color().a; },
      [m](const float& a) {
        // The colour is read again on each write, so red, green and blue keep changes made while
        // the fade runs.
        Color c = m->color();
        c.a = a;
        m->SetColor(c);
      },
      toAlpha, duration);
}

TweenHandle Tween::FloatTo(Material* m, const std::string& property, float to, float duration) {
  if (!m) return Missing("FloatTo", "material");
  return OnObject<float>(
      m, m, [m, property] { return m->GetFloat(property); }, [m, property](const float& v) { m->SetFloat(property, v); },
      to, duration);
}

// ---- UI ----
TweenHandle Tween::ColorTo(Graphic* g, const Color& to, float duration) {
  if (!g) return Missing("ColorTo", "graphic");
  // Keyed by the graphic itself, so killing by its Transform does not reach this tween.
  return OnObject<Color>(
      g, g, [g] { return g->color; }, [g](const Color& c) { g->color = c; }, to, duration);
}

TweenHandle Tween::Fade(Graphic* g, float toAlpha, float duration) {
  if (!g) return Missing("Fade", "graphic");
  return OnObject<float>(
      g, g, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, toAlpha, duration);
}

TweenHandle Tween::Fade(CanvasGroup* group, float toAlpha, float duration) {
  if (!group) return Missing("Fade", "canvas group");
  // The group is the key here, as the graphic is above; only the anchor and size verbs use the
  // Transform.
  return OnObject<float>(
      group, group, [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, toAlpha,
      duration);
}

TweenHandle Tween::FillAmount(Image* image, float to, float duration) {
  if (!image) return Missing("FillAmount", "image");
  return OnObject<float>(
      image, image, [image] { return image->fillAmount(); }, [image](const float& v) { image->SetFillAmount(v); },
      to, duration);
}

TweenHandle Tween::AnchorPos(RectTransform* rt, const glm::vec2& to, float duration) {
  if (!rt) return Missing("AnchorPos", "rect transform");
  // Keyed by the Transform so that killing by it stops this along with the transform verbs, while
  // the tween's life follows the RectTransform that the functions use.
  return OnObject<glm::vec2>(
      rt->transform(), rt, [rt] { return rt->anchoredPosition(); },
      [rt](const glm::vec2& p) { rt->SetAnchoredPosition(p); }, to, duration);
}

TweenHandle Tween::AnchorPosX(RectTransform* rt, float to, float duration) {
  if (!rt) return Missing("AnchorPosX", "rect transform");
  // Only x is animated; y is read at each write, so an AnchorPosY tween can run alongside.
  return OnObject<float>(
      rt->transform(), rt, [rt] { return rt->anchoredPosition().x; },
      [rt](const float& x) { rt->SetAnchoredPosition({x, rt->anchoredPosition().y}); }, to, duration);
}

TweenHandle Tween::AnchorPosY(RectTransform* rt, float to, float duration) {
  if (!rt) return Missing("AnchorPosY", "rect transform");
  return OnObject<float>(
      rt->transform(), rt, [rt] { return rt->anchoredPosition().y; },
      [rt](const float& y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, y}); }, to, duration);
}

TweenHandle Tween::SizeDelta(RectTransform* rt, const glm::vec2& to, float duration) {
  if (!rt) return Missing("SizeDelta", "rect transform");
  return OnObject<glm::vec2>(
      rt->transform(), rt, [rt] { return rt->sizeDelta; }, [rt](const glm::vec2& s) { rt->sizeDelta = s; }, to,
      duration);
}

TweenHandle Tween::CharacterScale(Text* text, int index, float to, float duration) {
  if (!text) return Missing("CharacterScale", "text");
  // The index is captured once and handed to the text on each read and write. The key is the whole
  // text, so a kill by target stops the tweens of all its characters together.
  return OnObject<float>(
      text, text, [text, index] { return text->CharacterScale(index); },
      [text, index](const float& v) { text->SetCharacterScale(index, v); }, to, duration);
}

TweenHandle Tween::CharacterColor(Text* text, int index, const Color& to, float duration) {
  if (!text) return Missing("CharacterColor", "text");
  return OnObject<Color>(
      text, text, [text, index] { return text->CharacterColor(index); },
      [text, index](const Color& c) { text->SetCharacterColor(index, c); }, to, duration);
}

TweenHandle Tween::CharacterOffset(Text* text, int index, const glm::vec2& to, float duration) {
  if (!text) return Missing("CharacterOffset", "text");
  return OnObject<glm::vec2>(
      text, text, [text, index] { return text->CharacterOffset(index); },
      [text, index](const glm::vec2& v) { text->SetCharacterOffset(index, v); }, to, duration);
}

// Looks up the Transform, the key that the anchor and size verbs register under; the
// RectTransform's own pointer is not their key. Null matches nothing and gives 0.
int Tween::Kill(const RectTransform* rt, bool complete) {
  return rt ? TweenManager::Kill(rt->transform(), complete) : 0;
}
int Tween::Complete(const RectTransform* rt) { return rt ? TweenManager::Complete(rt->transform()) : 0; }
bool Tween::IsTweening(const RectTransform* rt, bool alsoPaused) {
  return rt && TweenManager::IsTweening(rt->transform(), alsoPaused);
}

// ---- values ----
TweenHandle Tween::Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float toAlpha,
                        float duration) {
  // Without a getter the fade starts from 0 and the setter below writes nothing, though the tween
  // still runs its full duration.
  auto get = [getter] { return getter ? getter().a : 0.f; };
  auto set = [getter, setter](const float& a) {
    if (!getter || !setter) return;
    // Fetches the current colour so that only its alpha is replaced. This is why the setter needs
    // the getter too.
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return To<float>(get, set, toAlpha, duration);
}

TweenHandle Tween::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
  auto core = std::make_shared<detail::ValueTween<float>>(
      nullptr, [fn = std::move(onValue)](const float& v) { if (fn) fn(v); }, to, duration);
  // There is no getter to read a start value from, so it is supplied here, before the tween is
  // added. An empty `onValue` is allowed: the tween runs and reports to no one.
  core->SetStart(from);
  TweenManager::Add(core);
  return TweenHandle(core);
}

// The delay is the length of a sequence that holds no items, and `fn` is its completion callback.
// The settings go on before the sequence can start, and the result converts to a plain handle on
// return.
TweenHandle Tween::DelayedCall(float delay, std::function<void()> fn, bool unscaledTime) {
  auto s = Sequence::Create();
  s.AppendInterval(delay).SetUpdate(unscaledTime).OnComplete(std::move(fn));
  return s;
}

}  // namespace engine
