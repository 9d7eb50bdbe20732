/*
 * Draws the world for each camera that renders to the window, in depth order. For a camera it
 * first gathers meshes into instance groups by shape, texture and transparency and draws them lit,
 * opaque ones before see-through ones. Then it turns particles, trails, lines and sprites into one
 * triangle list in world space and draws that unlit, with the blend state the mesh passes leave
 * behind. The groups and the effect list are members refilled for every camera, so their contents
 * hold for one camera only.
 */
#include "engine/frontend/SceneDraw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/frontend/TextureCache.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine::frontend {
namespace {

// Attribute slots match the arrays MeshLibrary sets up; the matrix fills 3 to 6. The view space
// has negative z ahead of the camera, so v_depth is negated to grow with distance.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 i_model;
layout(location = 7) in vec4 i_color;
uniform mat4 u_viewProj;
uniform mat4 u_view;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out float v_depth;
void main() {
  vec4 world = i_model * vec4(a_position, 1.0);
  // Boxes are scaled unevenly: normals go through the inverse transpose.
  v_normal = transpose(inverse(mat3(i_model))) * a_normal;
  v_uv = a_uv;
  v_color = i_color;
  v_depth = -(u_view * world).z;
  gl_Position = u_viewProj * world;
}
)";

// Fog as the render settings describe it: 0 off, 1 linear, 2 exp, 3 exp².
const char* kFogFunction = R"(
uniform int u_fogMode;
uniform vec3 u_fogColor;
uniform vec3 u_fog;  // start, end, density
vec3 Fog(vec3 c, float depth) {
  float f = 1.0;
  if (u_fogMode == 1) f = clamp((u_fog.y - depth) / max(u_fog.y - u_fog.x, 1e-4), 0.0, 1.0);
  else if (u_fogMode == 2) f = exp(-u_fog.z * depth);
  else if (u_fogMode == 3) f = exp(-(u_fog.z * depth) * (u_fog.z * depth));
  return mix(u_fogColor, c, f);
}
)";

// Joined as strings because the fog function is shared with the unlit shader. Fog weighs the lit
// colour by f: with linear fog from 10 to 50, a depth of 20 gives (50 - 20) / 40 = 0.75 of the
// colour and 0.25 of the fog's.
std::string LitFragment() {
  return std::string(R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_depth;
uniform sampler2D u_texture;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 o_color;
)") + kFogFunction + R"(
void main() {
  vec4 base = v_color * texture(u_texture, v_uv);
  float diffuse = max(dot(normalize(v_normal), u_toLight), 0.0);
  vec3 lit = base.rgb * (u_ambient + u_lightColor * diffuse);
  o_color = vec4(Fog(lit, v_depth), base.a);
}
)";
}

// Effect vertices are already in world space, so there is no model matrix; they carry a colour and
// no texture coordinates.
const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProj;
uniform mat4 u_view;
out vec4 v_color;
out float v_depth;
void main() {
  v_color = a_color;
  v_depth = -(u_view * vec4(a_position, 1.0)).z;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

std::string UnlitFragment() {
  return std::string(R"(#version 330 core
in vec4 v_color;
in float v_depth;
out vec4 o_color;
)") + kFogFunction + R"(
void main() { o_color = vec4(Fog(v_color.rgb, v_depth), v_color.a); }
)";
}

// Layer 5 passes a mask with 32 set. The & 31 keeps the shift within an int's bits.
bool InMask(int mask, const Component& c) { return (mask & (1 << (c.gameObject()->layer & 31))) != 0; }

// glUniform writes to the program in use, so p.Use() must come first. With fog off the mode stays
// 0 and the shader returns the colour as it is.
void SetFog(const ShaderProgram& p) {
  int mode = 0;
  if (RenderSettings::fog()) {
    switch (RenderSettings::fogMode()) {
      case FogMode::Linear: mode = 1; break;
      case FogMode::Exponential: mode = 2; break;
      case FogMode::ExponentialSquared: mode = 3; break;
    }
  }
  const Color c = RenderSettings::fogColor();
  glUniform1i(p.Uniform("u_fogMode"), mode);
  glUniform3f(p.Uniform("u_fogColor"), c.r, c.g, c.b);
  glUniform3f(p.Uniform("u_fog"), RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(),
              RenderSettings::fogDensity());
}

// A stable pseudo-random unit value from an integer.
float Hash01(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  // 24 bits are what a float holds exactly; the result covers 0 to 1, both included.
  return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}

bool DefaultBounds(const Mesh& m) { return m.boundsCenter == glm::vec3(0.f) && m.boundsSize == glm::vec3(1.f); }

}  // namespace

// The fragment sources are temporaries that last until each program's constructor returns. The
// effect vertex array is set up once; later draws only refill the buffer it recorded.
SceneDraw::SceneDraw(TextureCache& textures)
    : textures_(textures),
      lit_("lit", kLitVertex, LitFragment().c_str()),
      unlit_("unlit", kUnlitVertex, UnlitFragment().c_str()) {
  glGenVertexArrays(1, &effectVao_);
  glGenBuffers(1, &effectVbo_);
  glBindVertexArray(effectVao_);
  glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, color)));
  glBindVertexArray(0);
}

SceneDraw::~SceneDraw() {
  glDeleteVertexArrays(1, &effectVao_);
  glDeleteBuffers(1, &effectVbo_);
}

// A skybox is reduced to one colour: the first of three tint properties its material has. Without
// a skybox or such a property the camera's background is used, and without a camera a fixed blue.
Color SceneDraw::SkyColour(const Camera* camera) {
  if (camera && camera->clearFlags == CameraClearFlags::Skybox) {
    if (const auto sky = RenderSettings::skybox()) {
      for (const char* p : {"_SkyTint", "_Tint", Material::kBaseColor})
        if (sky->HasProperty(p)) return sky->GetColor(p);
    }
  }
  return camera ? camera->backgroundColor : Color(0.19f, 0.3f, 0.47f, 1.f);
}

// A colour in the renderer's property block wins over the material's; with neither, white leaves
// the texture as it is.
Color SceneDraw::TintOf(const Renderer& r) {
  if (r.propertyBlock().HasColor(Material::kBaseColor)) return r.propertyBlock().GetColor(Material::kBaseColor);
  const auto m = r.sharedMaterial();
  return m ? m->color() : Color::white();
}

void SceneDraw::Draw(int width, int height, FrameStats& stats) {
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::allCameras())
    if (!c->targetTexture) cameras.push_back(c);
  // Lower depth draws first, so higher cameras lie on top; the stable sort keeps cameras of equal
  // depth in their listed order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

  glViewport(0, 0, width, height);
  // The first camera's colour clears the window whatever its clear flags are, so nothing of the
  // previous frame shows through. Without cameras this clear is all that is drawn.
  const Color sky = SkyColour(cameras.empty() ? nullptr : cameras.front());
  glClearColor(sky.r, sky.g, sky.b, 1.f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (size_t i = 0; i < cameras.size(); ++i) {
    const Camera& c = *cameras[i];
    // Later cameras clear as their flags say; Depth keeps the picture beneath and lets this camera
    // draw over it, and other flags clear nothing.
    if (i > 0) {
      if (c.clearFlags == CameraClearFlags::Skybox || c.clearFlags == CameraClearFlags::SolidColor) {
        const Color bg = SkyColour(&c);
        glClearColor(bg.r, bg.g, bg.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      } else if (c.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
      }
    }
    DrawCamera(c, width, height, stats);
  }
}

void SceneDraw::DrawCamera(const Camera& camera, int width, int height, FrameStats& stats) {
  // The camera's own matrices, with the aspect of the drawn area.
  glm::mat4 projection = camera.projectionMatrix();
  if (!camera.orthographic && height > 0)
    projection = glm::perspective(glm::radians(camera.fieldOfView), static_cast<float>(width) / static_cast<float>(height),
                                  camera.nearClipPlane, camera.farClipPlane);
  const glm::mat4 view = camera.worldToCameraMatrix();
  const glm::mat4 viewProj = projection * view;
  const glm::vec3 eye = camera.transform()->position();

  CollectMeshes(camera.cullingMask);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The view flips z (the engine's camera space looks down +z), which turns
  // outward faces clockwise on screen.
  glFrontFace(GL_CW);
  lit_.Use();
  glUniformMatrix4fv(lit_.Uniform("u_viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniformMatrix4fv(lit_.Uniform("u_view"), 1, GL_FALSE, glm::value_ptr(view));
  glUniform3fv(lit_.Uniform("u_toLight"), 1, glm::value_ptr(kToLight));
  glUniform3f(lit_.Uniform("u_lightColor"), 0.85f, 0.85f, 0.82f);
  const Color ambient = RenderSettings::ambientLight();
  glUniform3f(lit_.Uniform("u_ambient"), ambient.r, ambient.g, ambient.b);
  glUniform1i(lit_.Uniform("u_texture"), 0);
  SetFog(lit_);
  glActiveTexture(GL_TEXTURE0);
  // Opaque groups first (the map orders transparent after opaque per shape),
  // then the see-through ones without depth writes.
  for (bool transparent : {false, true}) {
    // This state is set even when no group is transparent, because the effects below rely on it.
    // Blended surfaces test against depth but do not write it, so they do not hide each other.
    if (transparent) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    for (auto& [key, instances] : groups_) {
      if (std::get<2>(key) != transparent || instances.empty()) continue;
      const unsigned tex = std::get<1>(key);
      // The shader samples a texture in every case; white times the tint is the tint.
      glBindTexture(GL_TEXTURE_2D, tex ? tex : textures_.white());
      meshes_.DrawInstanced(static_cast<PrimitiveKind>(std::get<0>(key)), instances);
      ++stats.drawCalls;
      stats.meshInstances += static_cast<int>(instances.size());
    }
  }

  CollectEffects(camera.cullingMask, view, eye);
  if (!effects_.empty()) {
    // Ribbons and flipped sprites may turn either side to the camera.
    glDisable(GL_CULL_FACE);
    unlit_.Use();
    glUniformMatrix4fv(unlit_.Uniform("u_viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(unlit_.Uniform("u_view"), 1, GL_FALSE, glm::value_ptr(view));
    SetFog(unlit_);
    glBindVertexArray(effectVao_);
    glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effects_.size() * sizeof(EffectVertex)), effects_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effects_.size()));
    glBindVertexArray(0);
    ++stats.drawCalls;
    stats.effectVertices += static_cast<int>(effects_.size());
  }
  // The next camera's depth clear needs writes back on; Draw switches them on only once, before
  // its first clear.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void SceneDraw::CollectMeshes(int cullingMask) {
  // Clears the lists but keeps the keys and their memory for the next camera or frame.
  for (auto& [key, v] : groups_) v.clear();
  for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
    if (!r->isVisible() || !InMask(cullingMask, *r)) continue;
    const auto* filter = r->GetComponent<MeshFilter>();
    if (filter && filter->sharedMesh) AddMesh(*r, *filter->sharedMesh);
  }
  for (SkinnedMeshRenderer* r : FindObjectsOfType<SkinnedMeshRenderer>())
    if (r->isVisible() && InMask(cullingMask, *r) && r->sharedMesh) AddMesh(*r, *r->sharedMesh);
}

void SceneDraw::AddMesh(const Renderer& r, const Mesh& mesh) {
  if (r.shadowCastingMode == ShadowCastingMode::ShadowsOnly) return;
  const PrimitiveKind kind = MeshLibrary::KindOf(mesh.name());
  glm::mat4 model = r.transform()->localToWorldMatrix();
  // The unit cube is scaled to the bounds, then moved to their centre: with centre y 1 and height
  // 4, its top goes from 0.5 to 0.5 * 4 + 1 = 3. Named shapes use the transform alone.
  if (kind == PrimitiveKind::Box) {
    glm::vec3 centre = mesh.boundsCenter, size = mesh.boundsSize;
    // Content meshes rarely carry bounds; the solid they stand for is the
    // box collider beside them. (Colliders further up belong to what the
    // mesh is a part of, not to the part.)
    if (const auto* box = DefaultBounds(mesh) ? r.GetComponent<BoxCollider>() : nullptr) {
      centre = box->center();
      size = box->size();
    }
    model = glm::scale(glm::translate(model, centre), size);
  }
  const Color tint = TintOf(r);
  const auto material = r.sharedMaterial();
  const unsigned tex = material ? textures_.Get(material->mainTexture().get()) : 0;
  MeshLibrary::Instance inst;
  std::memcpy(inst.model, glm::value_ptr(model), sizeof inst.model);
  inst.color[0] = tint.r;
  inst.color[1] = tint.g;
  inst.color[2] = tint.b;
  inst.color[3] = tint.a;
  // The tint's alpha alone picks the pass: 0.5 goes to the blended groups, 1 to the opaque ones.
  groups_[{static_cast<int>(kind), tex, tint.a < 0.999f}].push_back(inst);
}

void SceneDraw::AddQuad(const glm::vec3 c[4], glm::vec4 color) {
  for (int i : {0, 1, 2, 0, 2, 3}) effects_.push_back({c[i], color});
}

// Builds a strip that faces the eye: each point is widened to both sides, at right angles to the
// ribbon's direction and to the line of sight.
void SceneDraw::AddRibbon(const std::vector<glm::vec3>& points, float startWidth, float endWidth, bool newestFirst,
                          const Gradient& gradient, Color tint, glm::vec3 eye) {
  const size_t n = points.size();
  // A single point has no direction, and n - 1 must stay above zero as a divisor below.
  if (n < 2) return;
  std::vector<glm::vec3> left(n), right(n);
  std::vector<glm::vec4> colours(n);
  for (size_t i = 0; i < n; ++i) {
    // 0 at the ribbon's start (a trail's newest point), 1 at its end.
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    if (!newestFirst) t = 1.f - t;
    // Neighbours on both sides give the direction at an inner point, the one neighbour at an end.
    const glm::vec3 along = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    glm::vec3 side = glm::cross(along, eye - points[i]);
    const float len = glm::length(side);
    // Repeated points, or a ribbon seen end on, give no side; a fixed one avoids a division by
    // zero.
    side = len > 1e-6f ? side / len : glm::vec3(1.f, 0.f, 0.f);
    // Half the width, as it goes to each side: from 0.4 to 0, t = 0.5 gives 0.1.
    const float w = (startWidth + (endWidth - startWidth) * t) * 0.5f;
    left[i] = points[i] - side * w;
    right[i] = points[i] + side * w;
    const Color g = gradient.Evaluate(t);
    colours[i] = {g.r * tint.r, g.g * tint.g, g.b * tint.b, g.a * tint.a};
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    effects_.push_back({left[i], colours[i]});
    effects_.push_back({right[i], colours[i]});
    effects_.push_back({right[i + 1], colours[i + 1]});
    effects_.push_back({left[i], colours[i]});
    effects_.push_back({right[i + 1], colours[i + 1]});
    effects_.push_back({left[i + 1], colours[i + 1]});
  }
}

void SceneDraw::CollectEffects(int cullingMask, const glm::mat4& view, glm::vec3 eye) {
  effects_.clear();
  // The rows of the view's rotation are the camera's axes in the world, and glm indexes by column
  // first.
  const glm::vec3 camRight{view[0][0], view[1][0], view[2][0]};
  const glm::vec3 camUp{view[0][1], view[1][1], view[2][1]};

  // Particles keep only their ages: each flies from the system's origin up
  // a cone, in a direction fixed by when it was born.
  for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) {
    if (!ps->isActiveAndEnabled() || ps->particleCount() == 0 || !InMask(cullingMask, *ps)) continue;
    auto* pr = ps->GetComponent<ParticleSystemRenderer>();
    if (pr && !pr->isVisible()) continue;
    const Color tint = pr ? TintOf(*pr) : Color::white();
    const Transform* t = ps->transform();
    const glm::vec3 origin = t->position(), up = t->up(), right = t->right(), fwd = t->forward();
    // Now must come from the clock the ages run on, or the birth times would shift from frame to
    // frame.
    const double now = ps->main.useUnscaledTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    const float half = ps->main.startSize * 0.5f;
    uint64_t lastBirth = ~0ULL;
    uint64_t twin = 0;
    for (float age : ps->particleAges()) {
      // The birth time in whole milliseconds stays the same as the particle ages: 12.5 - 0.25 and
      // 12.75 - 0.5 both give 12250.
      const uint64_t birth = static_cast<uint64_t>(std::llround((now - age) * 1000.0));
      // Neighbours born in the same millisecond are numbered, so each gets its own seed.
      twin = birth == lastBirth ? twin + 1 : 0;
      lastBirth = birth;
      const uint64_t seed = ps->GetInstanceID() * 1000003ULL + birth * 31ULL + twin;
      const float a = Hash01(seed) * 6.2831853f;
      // The square root spreads directions evenly over the cone's cross-section instead of
      // crowding its axis. At 0.45 the tilt from up is at most about 24 degrees.
      const float spread = 0.45f * std::sqrt(Hash01(seed + 7));
      const glm::vec3 dir = glm::normalize(up + (right * std::cos(a) + fwd * std::sin(a)) * spread);
      const glm::vec3 p = origin + dir * (ps->main.startSpeed * age);
      const Color c = ps->ParticleColor(age);
      const glm::vec3 quad[4] = {p - (camRight + camUp) * half, p + (camRight - camUp) * half,
                                 p + (camRight + camUp) * half, p - (camRight - camUp) * half};
      AddQuad(quad, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    }
  }
  for (TrailRenderer* tr : FindObjectsOfType<TrailRenderer>()) {
    if (!tr->isVisible() || !InMask(cullingMask, *tr)) continue;
    // Oldest point first; the ribbon starts at the object.
    std::vector<glm::vec3> pts = tr->GetPositions();
    // The object's present position is added, so the trail reaches it even between stored points.
    pts.push_back(tr->transform()->position());
    std::reverse(pts.begin(), pts.end());
    AddRibbon(pts, tr->startWidth, tr->endWidth, true, tr->colorGradient, TintOf(*tr), eye);
  }
  for (LineRenderer* lr : FindObjectsOfType<LineRenderer>()) {
    if (!lr->isVisible() || !InMask(cullingMask, *lr)) continue;
    std::vector<glm::vec3> pts = lr->positions();
    if (!lr->useWorldSpace)
      for (glm::vec3& p : pts) p = lr->transform()->TransformPoint(p);
    // Two points are not closed, as the way back would cover the same segment.
    if (lr->loop && pts.size() > 2) pts.push_back(pts.front());
    AddRibbon(pts, lr->startWidth * lr->widthMultiplier, lr->endWidth * lr->widthMultiplier, true, lr->colorGradient,
              TintOf(*lr), eye);
  }
  for (SpriteRenderer* sr : FindObjectsOfType<SpriteRenderer>()) {
    if (!sr->isVisible() || !sr->sprite || !InMask(cullingMask, *sr)) continue;
    const Sprite& s = *sr->sprite;
    const float ppu = s.pixelsPerUnit > 0.f ? s.pixelsPerUnit : 100.f;
    const glm::vec2 size{s.rect.width / ppu * (sr->flipX ? -1.f : 1.f), s.rect.height / ppu * (sr->flipY ? -1.f : 1.f)};
    // The pivot sits at the origin: 200 by 100 pixels at 100 per unit with pivot (0.5, 0.5) run
    // from (-1, -0.5) to (1, 0.5). A flip makes the size negative, which mirrors the corners about
    // the pivot.
    const glm::vec2 lo = -s.pivot * size, hi = lo + size;
    const Transform* t = sr->transform();
    const glm::vec3 quad[4] = {t->TransformPoint({lo.x, lo.y, 0.f}), t->TransformPoint({hi.x, lo.y, 0.f}),
                               t->TransformPoint({hi.x, hi.y, 0.f}), t->TransformPoint({lo.x, hi.y, 0.f})};
    const Color tint = TintOf(*sr);
    const Color c = sr->color;
    AddQuad(quad, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
  }
}

}  // namespace engine::frontend
