/*
 * Covers the state that rendering code reads: materials and their copies, screen and device
 * values, quality and fog settings, camera conversions, particles and blend shapes. No image is
 * compared; the tests set values through the public calls and read them back. Much of this state
 * is global, so each test that touches it owns a world, and two of them restart that world to see
 * the defaults return.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SystemInfo.h"
#include "engine/testing/World.h"

using engine::Color;
using engine::GameObject;
using engine::Material;

TEST(MaterialState, InstanceCopiesLeaveTheSharedMaterialAlone) {
  engine::testing::World world;
  auto shared = Material::Create("Block");
  shared->SetColor(Color::red());
  auto* a = GameObject::Create("a")->AddComponent<engine::MeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // A's own copy changes; B and the asset keep red.
  auto mine = a->material();
  // The first call to material() made this copy and put it into the renderer's slot, so these
  // edits land on what a draws without touching the asset.
  mine->SetColor(Material::kBaseColor, Color::blue());
  mine->SetColor(Material::kEmissionColor, Color::white());
  mine->EnableKeyword("_EMISSION");
  EXPECT_NE(mine, shared);
  EXPECT_EQ(mine->name(), "Block (Instance)");
  EXPECT_EQ(a->material(), mine);          // one copy per renderer, made once
  EXPECT_EQ(a->sharedMaterial(), mine);    // and it is what the renderer now draws
  EXPECT_EQ(shared->color(), Color::red());
  EXPECT_EQ(b->sharedMaterial()->color(), Color::red());
  EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION"));

  // Changing the shared asset reaches every renderer still using it.
  b->sharedMaterial()->SetColor(Color::green());
  // The renderer b never asked for its own copy, so its shared material is the asset itself and a
  // write through it changes the asset.
  EXPECT_EQ(shared->color(), Color::green());
  EXPECT_EQ(a->sharedMaterial()->color(), Color::blue());

  // Slots: copies for each, by property id as well as by name.
  auto second = Material::Create("Wood");
  // Assigning shared materials replaces the earlier copy in slot 0, and materials() then makes a
  // new copy for each of the two slots.
  a->SetSharedMaterials({shared, second});
  auto copies = a->materials();
  ASSERT_EQ(copies.size(), 2u);
  copies[1]->SetFloat(engine::Shader::PropertyToID("_FillAmount"), 0.5f);
  // The value was written by property id and is read by name, which shows that both lead to the
  // same property.
  EXPECT_FLOAT_EQ(a->sharedMaterials()[1]->GetFloat("_FillAmount"), 0.5f);
  EXPECT_FALSE(second->HasProperty("_FillAmount"));

  // Property blocks override without any copy.
  engine::MaterialPropertyBlock block;
  block.SetColor(Material::kBaseColor, Color(1, 1, 1, 0.74f));
  b->SetPropertyBlock(block);
  EXPECT_FLOAT_EQ(b->propertyBlock().GetColor(Material::kBaseColor).a, 0.74f);
  // A property block is kept on the renderer, so overriding a colour this way must not create a
  // material copy as material() would.
  EXPECT_FALSE(b->HasInstanceMaterial(0));
}

TEST(MaterialState, ReadsFromContentJson) {
  auto m = Material::FromJson(engine::JsonReader(nlohmann::json::parse(R"({
    "name": "Cannon", "colors": {"_Cannoncolor": "#FF000080", "_BaseColor": [0, 1, 0, 1]},
    "floats": {"_Smoothness": 0.3}, "keywords": ["_EMISSION"]})"), "Cannon.json"));
  // The last two hex digits are alpha: 80 is 128 of 255, about 0.502. Colours may also be given as
  // an array of four numbers from 0 to 1, as the base colour is.
  EXPECT_NEAR(m->GetColor("_Cannoncolor").a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(m->color(), Color::green());
  EXPECT_FLOAT_EQ(m->GetFloat("_Smoothness"), 0.3f);
  EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
  // A colour name is neither of the accepted forms, and loading fails with an exception instead of
  // falling back to some default.
  EXPECT_THROW(Material::FromJson(engine::JsonReader(nlohmann::json::parse(R"({"name": "x", "colors": {"_C": "red"}})"),
                                                     "bad.json")),
               engine::ContentError);
}

TEST(DeviceState, ScreenAndSystemInfoComeFromSettingsUnlessSet) {
  engine::testing::World world;
  EXPECT_EQ(engine::Screen::width(), 1080);
  EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 4096);

  engine::Settings::Set("screen.width", 720);
  engine::Settings::Set("screen.height", 1280);
  engine::Settings::Set("system.memoryMB", 2048);
  engine::Settings::Set("system.graphicsApi", "OpenGL ES 3");
  // The getters follow the settings as they change: 1080 was already read above, and the new value
  // still shows.
  EXPECT_EQ(engine::Screen::width(), 720);
  EXPECT_EQ(engine::Screen::height(), 1280);
  EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 2048);
  EXPECT_EQ(engine::SystemInfo::graphicsDeviceType(), engine::GraphicsDeviceType::OpenGLES3);

  engine::Settings::Set("system.graphicsApi", "Glide");
  // An unknown API name is not an error: it gives the Null device and leaves a warning in the log.
  EXPECT_EQ(engine::SystemInfo::graphicsDeviceType(), engine::GraphicsDeviceType::Null);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "unknown graphics API 'Glide'"));

  // A front end's resolution wins over the settings until the engine restarts.
  engine::Screen::SetResolution(800, 600);
  EXPECT_EQ(engine::Screen::width(), 800);
  world.Restart();
  // The width is 1080 and not the 720 set above, so a restart drops the changed settings along
  // with the resolution override.
  EXPECT_EQ(engine::Screen::width(), 1080);
}

TEST(RenderTier, QualityLevelPipelineAndFogAreResetOnRestart) {
  engine::testing::World world;
  auto low = std::make_shared<engine::RenderPipelineAsset>();
  low->renderScale = 0.6f;
  auto global = std::make_shared<engine::RenderPipelineAsset>();
  engine::GraphicsSettings::SetRenderPipelineAsset(global);
  EXPECT_EQ(engine::GraphicsSettings::currentRenderPipeline(), global);

  engine::QualitySettings::SetQualityLevel(0);
  engine::QualitySettings::SetRenderPipeline(low);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  // The pipeline set through the quality settings wins over the global one, so the scale is 0.6.
  EXPECT_FLOAT_EQ(engine::GraphicsSettings::currentRenderPipeline()->renderScale, 0.6f);
  engine::QualitySettings::SetQualityLevel(7);  // no such level
  // A level that does not exist is logged and leaves the current one in place; it is not clamped
  // to the nearest.
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_TRUE(engine::Log::Contains("no quality level 7"));

  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogDensity(0.05f);
  world.Restart();
  EXPECT_FALSE(engine::RenderSettings::fog());
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.01f);
  // Both the quality pipeline and the global one are cleared, otherwise one of them would still be
  // returned here.
  EXPECT_EQ(engine::GraphicsSettings::currentRenderPipeline(), nullptr);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
}

TEST(CameraState, ScreenPointsRoundTripAtADepth) {
  engine::testing::World world;
  auto* g = GameObject::Create("Main Camera");
  // Camera::main() finds the camera by this tag, and only while its object is active, as the end
  // of the test shows.
  g->tag = "MainCamera";
  auto* cam = g->AddComponent<engine::Camera>();
  g->transform()->SetPosition({0, 10, -10});
  g->transform()->SetRotation(engine::Euler(30, 20, 0));
  ASSERT_EQ(engine::Camera::main(), cam);

  // The third component is the depth in front of the camera. The points cover the centre, a corner
  // and an off-centre spot at another depth.
  for (glm::vec3 s : {glm::vec3(540, 960, 7), glm::vec3(0, 0, 7), glm::vec3(1000, 200, 25)}) {
    const glm::vec3 w = cam->ScreenToWorldPoint(s);
    const glm::vec3 back = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, s.x, 1e-2f);
    EXPECT_NEAR(back.y, s.y, 1e-2f);
    EXPECT_NEAR(back.z, s.z, 1e-4f);
  }
  // The screen centre lies straight ahead.
  const glm::vec3 ahead = cam->ScreenToWorldPoint({540, 960, 7});
  // A round trip would also succeed if both conversions were wrong in the same way, so this ties
  // one of them to the camera's own position and direction.
  const glm::vec3 expected = g->transform()->position() + g->transform()->forward() * 7.f;
  EXPECT_NEAR(glm::distance(ahead, expected), 0.f, 1e-4f);

  g->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

TEST(EffectState, ParticlesPlayStopAndDieOut) {
  engine::testing::World world;
  auto* g = GameObject::Create("Smoke");
  auto* ps = g->AddComponent<engine::ParticleSystem>();  // plays on awake
  EXPECT_TRUE(ps->isPlaying());
  ps->main.startLifetime = 0.5f;
  ps->emission.rateOverTime = 60.f;
  world.StepSeconds(0.25f);
  // 60 per second for 0.25 s makes 15, and none has reached its lifetime of 0.5 s yet. The
  // tolerance of 1 allows for where the steps fall.
  EXPECT_NEAR(ps->particleCount(), 15, 1);
  ps->Stop();
  EXPECT_TRUE(ps->isPlaying());  // until its particles have died
  EXPECT_FALSE(ps->isEmitting());
  // Waiting one full lifetime is enough for even the last particle emitted before the stop to die.
  world.StepSeconds(0.5f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);

  // A burst on play, cleared at once.
  ps->emission.rateOverTime = 0.f;
  // The burst emits 30 particles at time 0. With the rate at 0 nothing else is added, so the count
  // can be checked exactly.
  ps->emission.bursts = {{0.f, 30}};
  ps->Play();
  world.Step();
  EXPECT_EQ(ps->particleCount(), 30);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = engine::Gradient::TwoColors(Color::white(), Color(1, 1, 1, 0));
  // The argument is an age in seconds: 0.25 of a 0.5 s lifetime is halfway, where alpha has gone
  // from 1 to 0.5.
  EXPECT_FLOAT_EQ(ps->ParticleColor(0.25f).a, 0.5f);
}

TEST(RendererState, BlendShapeWeightsStayWithinTheMesh) {
  engine::testing::World world;
  auto* r = GameObject::Create("Body")->AddComponent<engine::SkinnedMeshRenderer>();
  r->sharedMesh = engine::Mesh::Create("Runner");
  r->sharedMesh->blendShapeNames = {"Fat", "Thin"};
  r->SetBlendShapeWeight(1, 100.f);
  // Two shapes make 0 and 1 the valid indices. A write to 2 is dropped with a log entry, and
  // reading it gives 0.
  r->SetBlendShapeWeight(2, 50.f);
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(1), 100.f);
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 0.f);
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(2), 0.f);
  EXPECT_TRUE(engine::Log::Contains("blend shape index 2 out of range"));
}
