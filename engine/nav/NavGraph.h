#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// How a graph is built from geometry: voxel size and the walking agent.
struct NavGraphSettings {
  float cellSize = 0.2f;        // horizontal voxel size
  float cellHeight = 0.1f;      // vertical voxel size
  float agentHeight = 2.f;      // clearance needed above walkable ground
  float agentRadius = 0.5f;     // walls and blockers are kept this far away
  float agentMaxClimb = 0.4f;   // ledges up to this height are walked over
  float agentMaxSlope = 45.f;   // steepest walkable ground, degrees
  int regionMinSize = 8;        // smaller isolated patches (cells across) are dropped
  int regionMergeSize = 20;
  float edgeMaxLength = 12.f;
  float edgeMaxError = 1.3f;
  float detailSampleDistance = 6.f;  // in cells
  float detailSampleMaxError = 1.f;  // in cell heights
};

// Triangle soups in world space, three points per triangle: ground that may
// be walked on, and obstacles that carve it away.
struct NavGeometry {
  std::vector<glm::vec3> walkable;
  std::vector<glm::vec3> obstacles;
};

// A navigation mesh (Recast builds it, Detour searches it) that can be saved
// to bytes and loaded back. The byte format is ours: a 36-byte header
// ("FNAV", format version, payload size, FNV-1a checksum of the payload, the
// agent radius, height and climb and the cell size and height as floats, all
// little-endian), then Detour's tile data in the machine's byte order.
class NavGraph {
 public:
  static constexpr uint32_t kFormatVersion = 1;

  NavGraph();
  ~NavGraph();
  NavGraph(NavGraph&&) noexcept;
  NavGraph& operator=(NavGraph&&) noexcept;

  // Replaces the graph. On failure the graph is left empty and `error` says why.
  bool Build(const NavGeometry& geometry, const NavGraphSettings& settings = {}, std::string* error = nullptr);
  // On failure the graph is left as it was.
  bool Deserialize(std::span<const uint8_t> bytes, std::string* error = nullptr);
  bool Deserialize(std::string_view bytes, std::string* error = nullptr);
  // Empty when the graph is.
  std::vector<uint8_t> Serialize() const;
  void Clear();

  bool IsEmpty() const { return !mesh_; }
  int polygonCount() const;
  const NavGraphSettings& settings() const { return settings_; }

  // Waypoints from start to end, both moved onto the graph, corners of the
  // shortest corridor in between. False (with `error`) when either point is
  // off the graph or the end cannot be reached.
  bool FindPath(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& waypoints,
                std::string* error = nullptr) const;
  // The closest point on the graph within a few metres.
  bool GetNearest(const glm::vec3& point, glm::vec3& onGraph) const;

 private:
  bool Load(std::vector<uint8_t> tile, std::string* error);

  NavGraphSettings settings_;
  std::vector<uint8_t> tile_;  // Detour tile data as built, kept for Serialize
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
};

}  // namespace engine
