#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class Texture2D;
class Transform;
}  // namespace engine
class PlacerHolder;

// The snow-race pipe beside a bridge: it fills with colour as the bridge's
// steps are placed, and shows each step's colour along it.
class BridgeFiller : public engine::Behaviour {
 public:
  // ---- set by the template ----
  engine::Ref<engine::GameObject> pipeHolder;
  std::shared_ptr<engine::Material> _material;
  engine::Ref<PlacerHolder> placerHolder;
  // Their world z bound the fill.
  engine::Ref<engine::Transform> startPos;
  engine::Ref<engine::Transform> endPos;
  std::vector<engine::Ref<engine::Renderer>> gateRenderers;

  // ---- state ----
  float fillRate = 0.f;
  std::vector<engine::Color> colorList;
  std::shared_ptr<engine::Texture2D> gradientTexture;
  int placerCount = 0;
  engine::MaterialPropertyBlock block;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPlaced(int total, int placed, engine::Color colour);
  void BuildGradient();
  void ApplyBlock();

  std::vector<engine::Ref<engine::Renderer>> pipeRenderers_;
  bool subscribed_ = false;
};
