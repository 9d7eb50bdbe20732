/*
 * Checks the built-in meshes as plain data, with no graphics device. Names are first mapped to a
 * primitive kind, then each kind is built and its bounds, normals, index count and triangle
 * winding are verified.
 */
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/frontend/MeshLibrary.h"

namespace {

using engine::frontend::MeshData;
using engine::frontend::MeshLibrary;
using engine::frontend::PrimitiveKind;

TEST(MeshLibrary, NamesPickTheirPrimitiveAndEverythingElseIsABox) {
  // Letter case is ignored but the whole name has to match, so "Cubes" is a box and not a cube.
  const std::pair<const char*, PrimitiveKind> cases[] = {
      {"Cube", PrimitiveKind::Cube},         {"sphere", PrimitiveKind::Sphere}, {"CAPSULE", PrimitiveKind::Capsule},
      {"Cylinder", PrimitiveKind::Cylinder}, {"Plane", PrimitiveKind::Plane},   {"Quad", PrimitiveKind::Quad},
      {"Block", PrimitiveKind::Box},         {"Cubes", PrimitiveKind::Box},     {"", PrimitiveKind::Box},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(MeshLibrary::KindOf(name), kind) << name;
}

// Sizes as the engine's primitives have them, and every triangle facing
// out: a wrong winding would be culled away and leave holes.
TEST(MeshLibrary, PrimitivesHaveTheirNaturalSizeAndFaceOutward) {
  struct Case {
    PrimitiveKind kind;
    glm::vec3 min, max;
  };
  const Case cases[] = {
      {PrimitiveKind::Box, glm::vec3(-0.5f), glm::vec3(0.5f)},
      {PrimitiveKind::Cube, glm::vec3(-0.5f), glm::vec3(0.5f)},
      {PrimitiveKind::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f)},
      {PrimitiveKind::Capsule, {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}},
      {PrimitiveKind::Cylinder, {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}},
      {PrimitiveKind::Plane, {-5.f, 0.f, -5.f}, {5.f, 0.f, 5.f}},
      {PrimitiveKind::Quad, {-0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const MeshData m = MeshLibrary::Build(c.kind);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    // The bounds start inside out, so the first vertex replaces both; a mesh with no vertices
    // would keep these values and fail the size checks.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
    }
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(lo[a], c.min[a], 1e-4f);
      EXPECT_NEAR(hi[a], c.max[a], 1e-4f);
    }
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      ASSERT_LT(m.indices[i + 2], m.vertices.size());
      const glm::vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                      d = m.vertices[m.indices[i + 2]].position;
      // The cross product's direction follows the order of the three corners, so swapping two of
      // them flips it. Its length is twice the triangle's area.
      const glm::vec3 face = glm::cross(b - a, d - a);
      // A triangle with almost no area has no usable direction, and its dot product would be about
      // zero and fail the check below.
      if (glm::length(face) < 1e-9f) continue;  // the poles' slivers
      // The shapes are convex about the origin (flat ones face their normal).
      const glm::vec3 centre = (a + b + d) / 3.f;
      // On a convex shape around the origin, a triangle's centre points outward from the origin.
      // The plane and the quad pass through the origin, where that centre lies in the surface and
      // the dot product would be zero, so they need a fixed direction: up for the plane, -z for
      // the quad.
      const glm::vec3 out = c.kind == PrimitiveKind::Plane   ? glm::vec3(0, 1, 0)
                            : c.kind == PrimitiveKind::Quad  ? glm::vec3(0, 0, -1)
                                                             : centre;
      // For a triangle on top of the box the centre has y = 0.5, so a face vector pointing up
      // gives a positive product and one pointing down a negative one.
      EXPECT_GT(glm::dot(face, out), 0.f) << "triangle " << i / 3 << " faces in";
    }
  }
}

}  // namespace
