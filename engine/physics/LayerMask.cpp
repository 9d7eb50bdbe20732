/*
 * Layer names live in one function-local table, filled with the built-in names on first use;
 * lookups scan it, and Define and ResetNames overwrite it.
 */
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {
using Names = std::array<std::string, LayerMask::kLayerCount>;

Names BuiltIn() {
  Names n;
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  return n;
}

Names& Table() {
  static Names names = BuiltIn();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this an empty name would match one of them, such
  // as layer 3.
  if (name.empty()) return -1;
  const auto& t = Table();
  for (int i = 0; i < kLayerCount; ++i)
    if (t[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Table()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int bits = 0;
  for (auto n : names) {
    const int l = NameToLayer(n);
    // An unknown name gives -1, for which Bit returns 0; "Water" and "UI" together give 16 | 32 =
    // 48.
    bits |= Bit(l);
  }
  return bits;
}

bool LayerMask::Define(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount) return false;
  Table()[layer] = std::string(name);
  return true;
}

void LayerMask::ResetNames() { Table() = BuiltIn(); }

}  // namespace engine
