#pragma once
#include <vector>

namespace engine {

class Canvas;
class InputField;
class Component;

// The UI's place in the frame: pointer events at the start of the frame,
// UI triggers after LateUpdate, canvas placement and layout at the end.
// Registered when the first canvas, layout group or trigger becomes active.
class UISystem {
 public:
  static void EnsureRegistered();

  // Root canvases follow the screen; size fitters and layout groups run.
  static void UpdateCanvases();
  // Puts one root screen-space canvas over the screen.
  static void PlaceCanvas(Canvas* c);

  static void AddCanvas(Canvas* c);
  static void RemoveCanvas(Canvas* c);
  static std::vector<Canvas*> canvases();
  // Layout groups and size fitters, laid out with the canvases.
  static void AddLayout(Component* c);
  static void RemoveLayout(Component* c);

  // The input field that takes typed characters.
  static void SetFocused(InputField* field);
  static InputField* focused();
};

}  // namespace engine
