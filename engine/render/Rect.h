/*
 * Stores a rectangle as its minimum corner and size, and derives the maximum corner and centre on
 * each call.
 */
#pragma once
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned 2D rectangle: position of the minimum corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  // Corners (1, 2) and (4, 6) give a width of 3 and a height of 4. Swapped corners are not
  // reordered and give negative sizes.
  static constexpr Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr glm::vec2 position() const { return {x, y}; }
  constexpr glm::vec2 size() const { return {width, height}; }
  constexpr glm::vec2 min() const { return {x, y}; }
  constexpr glm::vec2 max() const { return {x + width, y + height}; }
  constexpr glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }

  // Edges included.
  constexpr bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // Touching edges do not count as overlap.
  constexpr bool Overlaps(const Rect& o) const {
    // With strict comparisons, x spans 0 to 10 and 10 to 20 fail on 10 < 10.
    return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
  }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  // Exact float comparison, so equal-looking rectangles reached by different arithmetic may
  // differ.
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace engine
