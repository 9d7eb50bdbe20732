/*
 * Evaluates colour and alpha as two independent key tracks that share one sampling routine.
 * SetKeys puts both tracks in time order, which Sample relies on when it walks them from the
 * front.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace engine {
namespace {
// Value of sorted keys at t: blended between neighbours, or (fixed) the
// first key at or after t.
template <class K, class V, class Get>
V Sample(const std::vector<K>& keys, float t, bool fixed, Get get) {
  // The keys must not be empty, which Evaluate checks first. Times outside the keys hold the end
  // values.
  if (keys.size() == 1 || t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    if (fixed) return get(keys[i]);
    const float span = keys[i].time - keys[i - 1].time;
    // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25, a quarter of the way to the later key.
    const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.f;
    return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
  }
  return get(keys.back());
}
}  // namespace

Gradient Gradient::TwoColors(Color a, Color b) {
  Gradient g;
  g.SetKeys({{a, 0.f}, {b, 1.f}}, {{a.a, 0.f}, {b.a, 1.f}});
  return g;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  // The sort is stable because the order of keys with equal times matters: the first ends the
  // blend before that time and the last starts the one after it, making a hard step.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
  t = Mathf::Clamp01(t);
  const bool fixed = mode == GradientMode::Fixed;
  Color c = Color::white();
  if (!colorKeys_.empty()) {
    c = Sample<GradientColorKey, Color>(colorKeys_, t, fixed, [](const GradientColorKey& k) {
      // Alpha is only a placeholder here; Evaluate overwrites it from the alpha track.
      return Color(k.color.r, k.color.g, k.color.b, 0.f);
    });
  }
  c.a = alphaKeys_.empty() ? 1.f
                           : Sample<GradientAlphaKey, float>(alphaKeys_, t, fixed,
                                                             [](const GradientAlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace engine
