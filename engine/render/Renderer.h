#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of everything a front end draws in the world. Materials sit in slots
// (one per sub-mesh). The shared materials are the assets as assigned; the
// material()/materials() getters give this renderer its own copy of each
// slot on first use, so changing it never touches other renderers. A
// disabled renderer is hidden.
class Renderer : public Component {
 public:
  // Slot 0 (null when there are no slots).
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms);

  // This renderer's own copy of slot 0, made on first use (a default
  // material when the slot is empty). It is also what sharedMaterial()
  // returns from then on.
  std::shared_ptr<Material> material();
  // Assigns slot 0 as a shared material would be.
  void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
  // Own copies of every slot.
  std::vector<std::shared_ptr<Material>> materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> ms) { SetSharedMaterials(std::move(ms)); }
  int materialCount() const { return static_cast<int>(materials_.size()); }
  // True when the slot holds a copy made by material()/materials().
  bool HasInstanceMaterial(int slot = 0) const;

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }

  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;

  // Drawn this frame: enabled and its object active.
  bool isVisible() const { return isActiveAndEnabled(); }

 private:
  std::shared_ptr<Material> InstanceAt(size_t slot);
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> instanced_;
  MaterialPropertyBlock block_;
};

}  // namespace engine
