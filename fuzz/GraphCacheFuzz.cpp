// Baked path graphs (resources/GraphCaches/<n>.bytes, written by
// tools/bake_graphs): the input is a cache file, loaded as a level scene
// loads it and then searched. A damaged cache is refused with a reason and
// the graph stays as it was; a cache that loads must answer searches.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/NavGraph.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {
constexpr size_t kHeaderSize = 36;

uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
float GetFloat(const uint8_t* p) {
  uint32_t v = Get32(p);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

// The header holds the payload's size and FNV-1a sum. Random changes almost
// never keep them right, so most mutants get them mended and reach Detour's
// tile data; the rest test the checks themselves.
void MendHeader(uint8_t* data, size_t size) {
  if (size < kHeaderSize) return;
  const uint8_t* payload = data + kHeaderSize;
  const size_t n = size - kHeaderSize;
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < n; ++i) h = (h ^ payload[i]) * 16777619u;
  Put32(data + 8, static_cast<uint32_t>(n));
  Put32(data + 12, h);
}

// Points to search between: the corners and middle of the tile's bounds as
// its header gives them (Detour's header: bmin at byte 72, bmax at 84).
std::vector<glm::vec3> Probes(const uint8_t* data, size_t size) {
  std::vector<glm::vec3> points{{0, 0, 0}};
  if (size < kHeaderSize + 96) return points;
  const uint8_t* tile = data + kHeaderSize;
  glm::vec3 lo{GetFloat(tile + 72), GetFloat(tile + 76), GetFloat(tile + 80)};
  glm::vec3 hi{GetFloat(tile + 84), GetFloat(tile + 88), GetFloat(tile + 92)};
  points.push_back(lo);
  points.push_back(hi);
  points.push_back((lo + hi) * 0.5f);
  points.push_back({lo.x, lo.y, hi.z});
  return points;
}

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "graph_cache: %s\n", what.c_str());
  std::abort();
}
}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  if (seed % 8 != 0) MendHeader(data, size);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::NavGraph graph;
  std::string error;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!graph.Deserialize(bytes, &error)) {
    if (error.empty()) Broken("a refused graph gave no reason");
    if (!graph.IsEmpty()) Broken("a refused graph left something loaded");
    return 0;
  }
  (void)graph.polygonCount();
  const auto probes = Probes(data, size);
  std::vector<glm::vec3> waypoints;
  for (const auto& a : probes) {
    glm::vec3 onGraph;
    (void)graph.GetNearest(a, onGraph);
    for (const auto& b : probes) (void)graph.FindPath(a, b, waypoints, &error);
  }
  // A second load over a loaded graph replaces it whole.
  if (!graph.Deserialize(bytes, &error)) Broken("bytes that loaded once were refused the second time");
  (void)graph.Serialize();
  return 0;
}
