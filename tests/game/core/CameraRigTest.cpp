// The camera rig as a level scene places it: the end move on its camera, the
// first-level hint hung in front of it on the first two levels, the snow
// kept hidden outside the snow race.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "content/Content.h"
#include "content/templates/CameraRig.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "game/core/CameraAnimation.h"
#include "game/core/CameraFollow.h"
#include "game/core/SaveSystem.h"

using Kvh::Utility::CameraAnimation;

namespace {

TEST(CameraRig, LevelSceneRigCarriesItsEndMoveAndTheHintOnTheFirstTwoLevels) {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  content::RegisterAll();
  // The hint's pose as its template gives it.
  auto* own = engine::Instantiate(engine::Template::Find(content::templates::kInfinityTutorial));
  ASSERT_NE(own, nullptr);
  const glm::vec3 position = own->transform()->localPosition();
  const glm::quat rotation = own->transform()->localRotation();
  const glm::vec3 scale = own->transform()->localScale();
  // The copy served only to read the pose; it goes at once so that it is not around when the level
  // scenes load.
  engine::DestroyImmediate(own);

  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(::testing::Message() << "saved level " << level);
    Kvh::Save::SaveSystem::SetLevel(level);
    // All three passes load the same scene, so the saved level alone decides whether the hint
    // appears.
    auto load = engine::SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(load);
    ASSERT_TRUE(world.StepUntil([&] { return load->isDone(); }, 10));
    world.Step(3);

    auto* follow = engine::FindObjectOfType<Kvh::Core::CameraFollow>();
    ASSERT_NE(follow, nullptr);
    auto* camera = follow->GetComponentInChildren<CameraAnimation>();
    ASSERT_NE(camera, nullptr);
    // Both references are static, so they must have moved on to the rig of this pass and not still
    // point at the one from the level before.
    EXPECT_EQ(CameraAnimation::_cameraFollow.get(), follow);
    auto* clip = CameraAnimation::animation.get();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->gameObject(), camera->gameObject());
    EXPECT_FALSE(clip->isPlaying()) << "the end move waits for the level end";
    ASSERT_TRUE(follow->snowParticle);
    EXPECT_FALSE(follow->snowParticle->activeSelf()) << "snow falls only in the snow race";

    engine::Transform* hint = camera->transform()->Find("InfinityTutorial");
    if (level <= 1) {
      ASSERT_NE(hint, nullptr);
      EXPECT_EQ(hint->localPosition(), position);
      EXPECT_EQ(hint->localScale(), scale);
      // A quaternion and its negative describe the same rotation. The absolute dot product is near
      // 1 for both, where comparing components would fail on a flipped sign.
      EXPECT_GT(std::abs(glm::dot(hint->localRotation(), rotation)), 1.f - 1e-5f);
    } else {
      EXPECT_EQ(hint, nullptr);
      // Level 2 comes after two passes that did show the hint, so a count of zero also means those
      // passes gave their references back.
      EXPECT_EQ(engine::Addressables::RefCount(content::templates::kInfinityTutorial), 0);
    }

    // Played last in the pass, since the checks above need the clip idle.
    CameraAnimation::Play();
    EXPECT_TRUE(clip->IsPlaying(content::templates::kCameraEndClip));
  }
}

}  // namespace
