/*
 * Sets one image to a series of fill settings and checks the triangles it would be drawn with.
 * Each case gives the expected total area and a box that must contain every triangle corner. Area
 * alone would accept the right amount at the wrong edge, and the box alone would accept too
 * little.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/frontend/UiDraw.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"

namespace {

using engine::FillMethod;
using engine::ImageType;
using engine::frontend::UiDraw;

// Takes each three points as a triangle and adds half the cross product of two of its sides. The
// absolute value makes winding irrelevant, so mirrored fills don't cancel out. Overlapping
// triangles count twice, and fewer than three points give 0.
float Area(const std::vector<glm::vec2>& tris) {
  float a = 0.f;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const glm::vec2 u = tris[i + 1] - tris[i], v = tris[i + 2] - tris[i];
    a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
  }
  return a;
}

// How much of an image's rect a filled image shows, and where: a timer or
// bar that grows from the wrong edge reads backwards to the player.
TEST(UiFill, FilledImagesShowTheirPartFromTheirOrigin) {
  struct Case {
    const char* name;
    ImageType type;
    FillMethod method;
    int origin;
    bool clockwise;
    float fill;
    float area;
    glm::vec2 lo, hi;  // every point lies in this box
  };
  // Boxes are in units of the image's rect, with y upwards: 0.6 from the top covers y from 0.4 to
  // 1.
  const Case cases[] = {
      {"simple ignores the fill", ImageType::Simple, FillMethod::Horizontal, 0, true, 0.3f, 1.f, {0, 0}, {1, 1}},
      {"horizontal from the left", ImageType::Filled, FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {0, 0}, {0.25f, 1}},
      {"horizontal from the right", ImageType::Filled, FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {0.75f, 0}, {1, 1}},
      {"vertical from the bottom", ImageType::Filled, FillMethod::Vertical, 0, true, 0.6f, 0.6f, {0, 0}, {1, 0.6f}},
      {"vertical from the top", ImageType::Filled, FillMethod::Vertical, 1, true, 0.6f, 0.6f, {0, 0.4f}, {1, 1}},
      {"radial full", ImageType::Filled, FillMethod::Radial360, 0, true, 1.f, 1.f, {0, 0}, {1, 1}},
      {"radial half from the bottom, clockwise: the left half", ImageType::Filled, FillMethod::Radial360, 0, true, 0.5f,
       0.5f, {0, 0}, {0.5f, 1}},
      {"radial quarter from the top, counter-clockwise: top left", ImageType::Filled, FillMethod::Radial360, 2, false,
       0.25f, 0.25f, {0, 0.5f}, {0.5f, 1}},
      {"empty", ImageType::Filled, FillMethod::Radial360, 0, true, 0.f, 0.f, {0, 0}, {1, 1}},
  };
  engine::testing::World world;
  // One image serves all cases, so the loop sets every fill field each time and nothing carries
  // over.
  auto* image = engine::GameObject::Create("Timer")->AddComponent<engine::Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->type = c.type;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.fill);
    const auto tris = UiDraw::FillTriangles(*image);
    // The empty case passes with no triangles or with flat ones.
    EXPECT_NEAR(Area(tris), c.area, 1e-3f);
    for (const glm::vec2& p : tris) {
      EXPECT_GE(p.x, c.lo.x - 1e-4f);
      EXPECT_GE(p.y, c.lo.y - 1e-4f);
      EXPECT_LE(p.x, c.hi.x + 1e-4f);
      EXPECT_LE(p.y, c.hi.y + 1e-4f);
    }
  }
}

}  // namespace
