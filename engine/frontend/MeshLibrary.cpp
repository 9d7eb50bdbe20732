/*
 * Builds the primitive shapes in memory, uploads each to the GPU the first time it is drawn, and
 * draws many copies of one in a single call. Build assembles a shape from lathes, caps and flat
 * faces, whose triangles may wind either way until FaceOutward settles them. Get turns the result
 * into a vertex array that also reads the shared instance buffer; DrawInstanced refills that
 * buffer and draws. All but KindOf and Build need a current GL context.
 */
#include "engine/frontend/MeshLibrary.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>

namespace engine::frontend {
namespace {

constexpr float kPi = 3.14159265358979f;
// Rings have one vertex more than this, so the seam has both u = 0 and u = 1.
constexpr int kSegments = 24;

// One step of a lathe profile: a ring's radius and height, and the normal
// there in (radial, up) terms.
struct ProfilePoint {
  float radius;
  float y;
  glm::vec2 normal;
};

// Sweeps the profile around the y axis and appends to the mesh. It needs at least two points,
// since v divides by the number of rings less one.
void AddLathe(MeshData& m, const std::vector<ProfilePoint>& profile) {
  const auto base = static_cast<uint32_t>(m.vertices.size());
  const int rings = static_cast<int>(profile.size());
  for (int i = 0; i < rings; ++i) {
    const ProfilePoint& p = profile[static_cast<size_t>(i)];
    for (int s = 0; s <= kSegments; ++s) {
      const float a = 2.f * kPi * static_cast<float>(s) / kSegments;
      const glm::vec3 dir{std::cos(a), 0.f, std::sin(a)};
      m.vertices.push_back({dir * p.radius + glm::vec3(0.f, p.y, 0.f),
                            glm::normalize(dir * p.normal.x + glm::vec3(0.f, p.normal.y, 0.f)),
                            {static_cast<float>(s) / kSegments, static_cast<float>(i) / static_cast<float>(rings - 1)}});
    }
  }
  const uint32_t row = kSegments + 1;
  for (int i = 0; i + 1 < rings; ++i)
    for (uint32_t s = 0; s < kSegments; ++s) {
      // a and b are neighbours on one ring, c and d their counterparts on the next. From base 0,
      // ring 1 and step 2 give 27, 28, 52 and 53.
      const uint32_t a = base + static_cast<uint32_t>(i) * row + s, b = a + 1, c = a + row, d = c + 1;
      m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
    }
}

// The cap has vertices of its own, because the side's rim vertices carry sideways normals and
// sharing them would round the edge's shading.
void AddCap(MeshData& m, float y, float radius, float normalY) {
  const auto centre = static_cast<uint32_t>(m.vertices.size());
  m.vertices.push_back({{0.f, y, 0.f}, {0.f, normalY, 0.f}, {0.5f, 0.5f}});
  for (int s = 0; s <= kSegments; ++s) {
    const float a = 2.f * kPi * static_cast<float>(s) / kSegments;
    m.vertices.push_back({{radius * std::cos(a), y, radius * std::sin(a)},
                          {0.f, normalY, 0.f},
                          {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
  }
  for (uint32_t s = 0; s < kSegments; ++s) m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

// Quarter circles of a sphere of `radius` centred `yOffset` up, from
// latitude `from` to `to` (radians).
void AddArc(std::vector<ProfilePoint>& out, float radius, float yOffset, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float phi = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back({radius * std::cos(phi), yOffset + radius * std::sin(phi), {std::cos(phi), std::sin(phi)}});
  }
}

void AddFace(MeshData& m, glm::vec3 normal, glm::vec3 u, glm::vec3 v, glm::vec3 centre, glm::vec2 size) {
  const auto base = static_cast<uint32_t>(m.vertices.size());
  const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  for (const glm::vec2& c : corners)
    m.vertices.push_back({centre + u * (c.x * size.x) + v * (c.y * size.y), normal, c + glm::vec2(0.5f)});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Four vertices for each of six faces, 24 in all, so that every face keeps its flat normal.
void AddBox(MeshData& m) {
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a)
    for (float sign : {1.f, -1.f}) {
      const glm::vec3 n = axes[a] * sign;
      // The other two axes follow in cyclic order; on the negative sides this winds the wrong way
      // round, which FaceOutward puts right.
      AddFace(m, n, axes[(a + 1) % 3], axes[(a + 2) % 3], n * 0.5f, {1.f, 1.f});
    }
}

// Turns every triangle to face the way its vertices' normals point, so
// back-face culling keeps the outside whatever order a builder used.
void FaceOutward(MeshData& m) {
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const MeshVertex& a = m.vertices[m.indices[i]];
    const MeshVertex& b = m.vertices[m.indices[i + 1]];
    const MeshVertex& c = m.vertices[m.indices[i + 2]];
    // For the plane, u cross v points down while the normals point up, so the dot product is -300
    // and two indices swap. Triangles collapsed at a sphere's pole give about zero, and their
    // order does not matter.
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0.f) std::swap(m.indices[i + 1], m.indices[i + 2]);
  }
}

}  // namespace

PrimitiveKind MeshLibrary::KindOf(std::string_view meshName) {
  std::string n(meshName);
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n == "cube") return PrimitiveKind::Cube;
  if (n == "sphere") return PrimitiveKind::Sphere;
  if (n == "capsule") return PrimitiveKind::Capsule;
  if (n == "cylinder") return PrimitiveKind::Cylinder;
  if (n == "plane") return PrimitiveKind::Plane;
  if (n == "quad") return PrimitiveKind::Quad;
  return PrimitiveKind::Box;
}

MeshData MeshLibrary::Build(PrimitiveKind kind) {
  MeshData m;
  switch (kind) {
    case PrimitiveKind::Box:
    case PrimitiveKind::Cube:
      // Box and Cube share geometry; the kinds stay apart so that a Box can be stretched to its
      // mesh's bounds while a Cube keeps its own size.
      AddBox(m);
      break;
    case PrimitiveKind::Sphere: {
      std::vector<ProfilePoint> p;
      AddArc(p, 0.5f, 0.f, -kPi / 2, kPi / 2, 16);
      AddLathe(m, p);
      break;
    }
    case PrimitiveKind::Capsule: {
      std::vector<ProfilePoint> p;
      // The lower half ends and the upper half begins with a ring of radius 0.5, at y -0.5 and
      // 0.5; the lathe joins the two into the straight wall.
      AddArc(p, 0.5f, -0.5f, -kPi / 2, 0.f, 8);
      AddArc(p, 0.5f, 0.5f, 0.f, kPi / 2, 8);
      AddLathe(m, p);
      break;
    }
    case PrimitiveKind::Cylinder:
      AddLathe(m, {{0.5f, -1.f, {1.f, 0.f}}, {0.5f, 1.f, {1.f, 0.f}}});
      AddCap(m, 1.f, 0.5f, 1.f);
      AddCap(m, -1.f, 0.5f, -1.f);
      break;
    case PrimitiveKind::Plane:
      AddFace(m, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, glm::vec3(0.f), {10.f, 10.f});
      break;
    case PrimitiveKind::Quad:
      AddFace(m, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, glm::vec3(0.f), {1.f, 1.f});
      break;
  }
  FaceOutward(m);
  return m;
}

// Made before any shape, since every vertex array records this buffer.
MeshLibrary::MeshLibrary() { glGenBuffers(1, &instanceBuffer_); }

MeshLibrary::~MeshLibrary() {
  for (Gpu& g : meshes_) {
    if (!g.vao) continue;
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
  }
  glDeleteBuffers(1, &instanceBuffer_);
}

const MeshLibrary::Gpu& MeshLibrary::Get(PrimitiveKind kind) {
  Gpu& g = meshes_[static_cast<size_t>(kind)];
  // Built on first use; a nonzero vertex array marks the shape as ready.
  if (g.vao) return g;
  const MeshData data = Build(kind);
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &g.ebo);
  // The vertex array remembers the index buffer bound while it is bound itself, so this must come
  // after glBindVertexArray.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  g.indexCount = static_cast<int>(data.indices.size());
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // Attribute pointers take the array buffer bound at the time of the call: from here on they read
  // instances, not vertices.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto istride = static_cast<GLsizei>(sizeof(Instance));
  for (GLuint col = 0; col < 4; ++col) {
    glEnableVertexAttribArray(3 + col);
    // A mat4 attribute fills four slots, one per column, at byte offsets 0, 16, 32 and 48.
    glVertexAttribPointer(3 + col, 4, GL_FLOAT, GL_FALSE, istride, reinterpret_cast<void*>(col * 4 * sizeof(float)));
    glVertexAttribDivisor(3 + col, 1);
  }
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, istride, reinterpret_cast<void*>(offsetof(Instance, color)));
  glVertexAttribDivisor(7, 1);
  glBindVertexArray(0);
  return g;
}

void MeshLibrary::DrawInstanced(PrimitiveKind kind, const std::vector<Instance>& instances) {
  if (instances.empty()) return;
  const Gpu& g = Get(kind);
  // Refilling keeps the buffer's name, so the vertex arrays that recorded it stay valid.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Orphans last draw's data rather than waiting for it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
               GL_STREAM_DRAW);
  glBindVertexArray(g.vao);
  glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
}

}  // namespace engine::frontend
