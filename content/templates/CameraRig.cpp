#include "content/templates/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Camera.h"
#include "game/core/CameraFollow.h"

namespace content::templates {
namespace {

engine::GameObject* BuildCameraRig(engine::Transform* parent) {
  auto* rig = engine::GameObject::Create("CameraRig", parent);
  auto* follow = rig->AddComponent<Kvh::Core::CameraFollow>();
  follow->_transformInterpolater.vectorLerpCoefficient = 0.1f;
  follow->collectibleDistancefactor = 1.f;
  follow->cameraCollectibleDistanceBlock = 400;
  follow->mapDistance = 20.f;
  follow->mapCameraRotation = engine::Euler(45.f, 0.f, 0.f);

  // Above and behind the runner, looking down at it; the stack pulls the rig
  // back along this view.
  auto* cam = engine::GameObject::Create("Camera", rig->transform());
  cam->tag = "MainCamera";
  cam->transform()->SetLocalPosition({0.f, 14.f, -11.f});
  cam->transform()->SetLocalRotation(engine::Euler(50.f, 0.f, 0.f));
  cam->AddComponent<engine::Camera>();
  return rig;
}

}  // namespace

void RegisterCameraRig() { engine::Template::Register(kCameraRig, BuildCameraRig); }

}  // namespace content::templates
