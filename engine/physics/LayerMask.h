#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 physics layers as bits, plus the table of layer names.
// Built-in names: "Default" (0), "TransparentFX" (1), "Ignore Raycast" (2),
// "Water" (4), "UI" (5); the game names its own layers with Define. Names are
// project settings: they survive an engine restart.
struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value & Bit(layer)) != 0; }
  // The bit of one layer (0 when out of range).
  static constexpr int Bit(int layer) {
    return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
  }

  // Layer number of a name, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Name of a layer number, or "" when it has none (or is out of range).
  static std::string LayerToName(int layer);
  // Bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  // Names a layer (0..31); an empty name clears it. Returns false when out of range.
  static bool Define(int layer, std::string_view name);
  // Back to the built-in names only.
  static void ResetNames();
};

}  // namespace engine
