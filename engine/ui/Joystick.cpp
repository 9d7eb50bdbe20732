/*
 * Turns pointer presses and drags into a stick input no longer than 1 and moves the handle to
 * match. Drags and SetInput both go through ApplyInput, which writes input_ and then places the
 * handle, so the two stay together. While visible_ is false, presses, drags and SetInput are
 * ignored; drags also need pressed_. Start records the rest position that OnPointerUp restores on
 * floating and dynamic sticks.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Joystick::Horizontal() const { return snapX ? Snap(input_.x, true) : input_.x; }
float Joystick::Vertical() const { return snapY ? Snap(input_.y, false) : input_.y; }

float Joystick::Snap(float value, bool horizontalAxis) const {
  // A nonzero value is a component of input_, so normalize below never gets a zero vector. The
  // angle is measured from straight up: with both snaps on, (0.3, 0.9) is about 18 degrees off and
  // gives (0, 1), while (0.6, 0.6) gives (1, 1).
  if (value == 0.f) return 0.f;
  if (axisOptions != AxisOptions::Both) return value > 0 ? 1.f : -1.f;
  // Snap to the nearest of eight directions.
  const float angle = glm::degrees(std::acos(glm::clamp(glm::normalize(input_).y, -1.f, 1.f)));
  if (horizontalAxis) {
    if (angle < 22.5f || angle > 157.5f) return 0.f;
  } else if (angle > 67.5f && angle < 112.5f) {
    return 0.f;
  }
  return value > 0 ? 1.f : -1.f;
}

glm::vec2 Joystick::Radius() const {
  return background ? background->sizeDelta * 0.5f : glm::vec2(1.f);
}

float Joystick::CanvasScale() const {
  Canvas* c = GetComponentInParent<Canvas>();
  return c ? c->scaleFactor() : 1.f;
}

void Joystick::ApplyInput(glm::vec2 raw) {
  // The unused axis is dropped first, so it counts neither towards the dead zone nor towards the
  // clamp.
  if (axisOptions == AxisOptions::Horizontal) raw.y = 0.f;
  if (axisOptions == AxisOptions::Vertical) raw.x = 0.f;
  const float mag = glm::length(raw);
  // Input past the dead zone is not rescaled: with deadZone 0.2, length 0.19 gives 0 but 0.21
  // stays 0.21.
  if (mag > deadZone && mag > 0.f)
    input_ = mag > 1.f ? raw / mag : raw;
  else
    input_ = {0.f, 0.f};
  PlaceHandle();
}

void Joystick::PlaceHandle() {
  if (RectTransform* h = handle.get()) h->SetAnchoredPosition(input_ * Radius() * handleRange);
}

void Joystick::SetInput(glm::vec2 input) {
  if (!visible_) return;
  ApplyInput(input);
}

void Joystick::ResetInput() {
  input_ = {0.f, 0.f};
  PlaceHandle();
}

void Joystick::Show() {
  visible_ = true;
  if (background && joystickType == JoystickType::Fixed) background->gameObject()->SetActive(true);
}

void Joystick::Hide() {
  visible_ = false;
  // A drag still under way stays ignored after Show until a new press.
  pressed_ = false;
  ResetInput();
  if (background) background->gameObject()->SetActive(false);
}

void Joystick::Start() {
  if (!background) return;
  fixedPosition_ = background->anchoredPosition();
  if (joystickType != JoystickType::Fixed) background->gameObject()->SetActive(false);
}

void Joystick::OnPointerDown(PointerEventData& e) {
  if (!visible_) return;
  pressed_ = true;
  if (background && joystickType != JoystickType::Fixed) {
    auto* base = RectTransform::Of(gameObject());
    if (auto world = RectTransformUtility::ScreenPointToWorldPointInRectangle(*base, e.position, nullptr)) {
      const float z = background->transform()->position().z;
      background->transform()->SetPosition({world->x, world->y, z});
    }
    background->gameObject()->SetActive(true);
  }
  OnDrag(e);
}

void Joystick::OnDrag(PointerEventData& e) {
  if (!visible_ || !pressed_ || !background) return;
  const glm::vec2 centre = RectTransformUtility::WorldToScreenPoint(nullptr, background->transform()->position());
  // Radius() is in canvas units but the pointer is in pixels: a 200-unit background at scale 2 has
  // a radius of 200 pixels, so 100 pixels to the right gives 0.5.
  const glm::vec2 radius = Radius() * CanvasScale();
  if (radius.x <= 0.f || radius.y <= 0.f) return;
  const glm::vec2 raw = (e.position - centre) / radius;
  ApplyInput(raw);
  if (joystickType == JoystickType::Dynamic) {
    // Past the threshold the background follows the finger.
    const float mag = glm::length(raw);
    if (mag > moveThreshold) {
      // At raw length 1.5, threshold 1 and radius 100, this moves the background 50 canvas units
      // towards the finger.
      const glm::vec2 shift = raw / mag * (mag - moveThreshold) * Radius();
      background->SetAnchoredPosition(background->anchoredPosition() + shift);
    }
  }
}

void Joystick::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ResetInput();
  if (background && joystickType != JoystickType::Fixed) {
    background->gameObject()->SetActive(false);
    background->SetAnchoredPosition(fixedPosition_);
  }
}

void Joystick::Update() {
  // pressed_ stays set, so a finger still down gives input again on its next drag.
  if (Time::timeScale() == 0.f && (input_.x != 0.f || input_.y != 0.f)) ResetInput();
}

void Joystick::OnDisable() {
  pressed_ = false;
  ResetInput();
}

void Joystick::OnApplicationPause(bool paused) {
  if (!paused) return;
  pressed_ = false;
  ResetInput();
}

}  // namespace engine
