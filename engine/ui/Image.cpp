/*
 * Clamps the fill amount and sizes the rect to its sprite; without a sprite, SetNativeSize changes
 * nothing.
 */
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

void Image::SetNativeSize() {
  if (!sprite) return;
  auto* rt = rectTransform();
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = sprite->rect.size();
}

}  // namespace engine
