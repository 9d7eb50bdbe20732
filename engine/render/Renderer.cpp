/*
 * Keeps a renderer's material slots beside a list of flags that mark which slots hold its own
 * copy. Assigning a material clears the flag, and the first instance access clones the material
 * and sets it. Both lists must keep the same length, because InstanceAt() indexes them unchecked.
 */
#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    instanced_.push_back(false);
    return;
  }
  materials_[0] = std::move(m);
  instanced_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
  materials_ = std::move(ms);
  instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::InstanceAt(size_t slot) {
  if (!instanced_[slot]) {
    // The copy replaces the shared asset in the slot; a null slot gets a new default material.
    materials_[slot] = materials_[slot] ? materials_[slot]->Clone() : Material::Create("Default-Material (Instance)");
    instanced_[slot] = true;
  }
  return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) {
    // InstanceAt(0) needs an existing slot.
    materials_.push_back(nullptr);
    instanced_.push_back(false);
  }
  return InstanceAt(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  std::vector<std::shared_ptr<Material>> out;
  out.reserve(materials_.size());
  for (size_t i = 0; i < materials_.size(); ++i) out.push_back(InstanceAt(i));
  return out;
}

bool Renderer::HasInstanceMaterial(int slot) const {
  return slot >= 0 && slot < static_cast<int>(instanced_.size()) && instanced_[static_cast<size_t>(slot)];
}

}  // namespace engine
