#include "content/templates/CameraRig.h"

#include "content/templates/AnimationClipSet.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/CameraAnimation.h"
#include "game/core/CameraFollow.h"
#include "game/results/castle/CarouselCastleCamera.h"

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
  // The end-of-level move, played when the level ends or the player is out.
  AnimationClipSet::LoadInto(*cam->AddComponent<engine::Animation>(), kCameraClips);
  cam->AddComponent<Kvh::Utility::CameraAnimation>()->infinityTutorial = engine::AssetReference(kInfinityTutorial);
  cam->AddComponent<CarouselCastleCamera>()->holder = rig->transform();

  // Falling snow in front of the camera, shown only in the snow race.
  auto* snow = engine::GameObject::Create("SnowParticle", cam->transform());
  snow->transform()->SetLocalPosition({0.f, 2.f, 8.f});
  snow->AddComponent<engine::ParticleSystem>();
  snow->SetActive(false);
  follow->snowParticle = snow;
  return rig;
}

// A swipe-in-a-loop hint low in the view; the rig's camera gives it this
// pose as its own local one.
engine::GameObject* BuildInfinityTutorial(engine::Transform* parent) {
  auto* hint = engine::GameObject::Create("InfinityTutorial", parent);
  hint->transform()->SetLocalPosition({0.f, -2.5f, 7.f});
  hint->transform()->SetLocalRotation(engine::Euler(-40.f, 0.f, 0.f));
  hint->transform()->SetLocalScale(glm::vec3(0.6f));
  hint->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Create("InfinityTutorial"));
  hint->AddComponent<engine::MeshRenderer>();
  return hint;
}

}  // namespace

void RegisterCameraRig() {
  engine::Template::Register(kCameraRig, BuildCameraRig);
  engine::Template::Register(kInfinityTutorial, BuildInfinityTutorial);
}

}  // namespace content::templates
