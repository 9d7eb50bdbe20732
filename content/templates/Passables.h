#pragma once

namespace content::templates {

// A straight bridge of six steps along +z from the template's origin, with a
// walkway under it, the pass trigger and the gate (its solid collider) at the
// far end (z 7 to 8.2).
inline constexpr const char* kBridge = "Passables/Bridge";
// A ladder climbing 6 units up along +y from the origin, five rungs with
// blockers, the entry trigger at its foot and the exit trigger at the top.
inline constexpr const char* kLadder = "Passables/Ladder";
// A lift: the entry trigger at the origin and a car that rides 8 units up.
inline constexpr const char* kLift = "Passables/Lift";
// A slide from the origin 10 units along +z and 2 down, entered at the origin.
inline constexpr const char* kSlide = "Passables/Slide";

// Registers the step, bridge, ladder, lift and slide templates.
void RegisterPassableTemplates();

}  // namespace content::templates
