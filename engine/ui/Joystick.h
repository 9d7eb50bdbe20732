#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class AxisOptions { Both, Horizontal, Vertical };
enum class JoystickType { Fixed, Floating, Dynamic };

// The on-screen stick. A press on its area and a drag move the handle inside
// the background; the input is the offset from the background's centre over
// its radius, clamped to length 1, zero inside the dead zone. Floating and
// dynamic sticks put the background under the finger on press (dynamic ones
// also follow a finger that goes past moveThreshold). The input resets on
// release, on application pause, when hidden or disabled, and on any frame
// where the time scale is 0.
class Joystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  float handleRange = 1.f;
  float deadZone = 0.f;
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  JoystickType joystickType = JoystickType::Fixed;
  float moveThreshold = 1.f;  // dynamic sticks, in radii

  float Horizontal() const;
  float Vertical() const;
  glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }
  bool isDragging() const { return pressed_; }

  // Sets the input directly (autoplay, tests); same clamping and resets.
  void SetInput(glm::vec2 input);
  void ResetInput();

  // Shows or hides the stick (its background); hiding resets the input and
  // makes it ignore pointers until shown again.
  void Show();
  void Hide();
  bool visible() const { return visible_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  glm::vec2 Radius() const;
  float CanvasScale() const;
  void ApplyInput(glm::vec2 raw);
  void PlaceHandle();
  float Snap(float value, bool horizontalAxis) const;

  glm::vec2 input_{0.f};
  glm::vec2 fixedPosition_{0.f};
  bool pressed_ = false;
  bool visible_ = true;
};

}  // namespace engine
