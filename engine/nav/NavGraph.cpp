/*
 * Turns triangle soups into a Detour navigation mesh, saves and restores that mesh as bytes, and
 * answers path and nearest-point queries on it. Build runs Recast's stages in order and
 * Deserialize unpacks a header; both end in Load, which checks the tile bytes, starts a mesh and a
 * query on a copy of them, and only then replaces the old state. The tile_ bytes stay as they were
 * before Detour linked them, and Serialize writes those out. The mesh_ and query_ pointers are set
 * and freed together, so either one being null means an empty graph.
 */
#include "engine/nav/NavGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <glm/geometric.hpp>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {
constexpr char kMagic[4] = {'F', 'N', 'A', 'V'};
// Magic (4), version, payload size and checksum (3 x 4), then five floats (5 x 4): 36 bytes.
// Serialize and Deserialize both depend on this layout.
constexpr size_t kHeaderSize = 36;
constexpr unsigned short kWalkFlag = 1;
// Longest corridor FindPath can hold. A longer one comes back cut short and is reported as
// unreachable.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxWaypoints = 512;
// Half sizes along x, y and z, so the search box is 4 wide and 8 tall around the point. The
// vertical reach lets a point 3 above the floor still find it.
const float kSearchExtents[3] = {2.f, 4.f, 2.f};

// Returns false so that a caller can report and leave in one statement. The message is dropped
// when the caller passed no error string.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// The byte is mixed in before the multiply and the product wraps modulo 2^32. Both are part of the
// saved format: with either changed, stored checksums would no longer match.
uint32_t Fnv1a(const uint8_t* p, size_t n) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

// Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutF32(std::vector<uint8_t>& out, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  PutU32(out, v);
}
uint32_t GetU32(const uint8_t* p) {
  // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or more
  // would be shifted into the sign bit.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
float GetF32(const uint8_t* p) {
  const uint32_t v = GetU32(p);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

// Copies the value out instead of casting the pointer, so the offset need not be aligned for T.
// There is no bounds check: the caller must already know that offset + sizeof(T) fits in the tile.
template <class T>
T Read(const std::vector<uint8_t>& tile, size_t offset) {
  T v;
  std::memcpy(&v, tile.data() + offset, sizeof(T));
  return v;
}

// Rounds up to a multiple of four: 13 becomes 16, 16 stays 16. Detour pads each table of a tile
// this way.
constexpr uint64_t Align4(uint64_t n) { return (n + 3) & ~uint64_t{3}; }

// Far beyond any arena; squared distances of such points stay finite.
constexpr float kMaxCoordinate = 1e6f;
// Smaller than any stage floor, in metres across.
constexpr float kMinTileSize = 1.f;

// Here count is in points of three floats. With an offset of bmin and a count of 2 it covers bmin
// and bmax, which lie next to each other in the header. The points must lie inside the tile, so
// vertex tables are tested only after the size check.
bool PointsInRange(const std::vector<uint8_t>& tile, uint64_t offset, int count) {
  for (int i = 0; i < 3 * count; ++i) {
    const float v = Read<float>(tile, offset + 4 * uint64_t(i));
    if (!(std::abs(v) <= kMaxCoordinate)) return false;  // NaN too
  }
  return true;
}

// Detour trusts the counts and indices in tile data: a count past the end of
// the buffer or an index past its table makes it read and write out of
// bounds. A saved tile is checked against its own layout (the one
// dtCreateNavMeshData writes) before Detour sees it. Empty when it is sound.
std::string TileProblem(const std::vector<uint8_t>& tile) {
  if (tile.size() < sizeof(dtMeshHeader)) return "tile data shorter than its header";
  const auto h = Read<dtMeshHeader>(tile, 0);
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return "not Detour tile data of this version";
  for (int n : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                h.bvNodeCount, h.offMeshConCount, h.offMeshBase})
    if (n < 0) return "negative count in tile data";
  if (h.polyCount == 0 || h.maxLinkCount == 0) return "tile has no polygons or no links";
  // Each offset is the end of the table before it, in the order Detour lays them out. The
  // arithmetic is 64-bit because a count can be as large as an int allows, and 12 times that would
  // wrap in 32 bits.
  const uint64_t polys = Align4(sizeof(dtMeshHeader)) + Align4(uint64_t{12} * h.vertCount);
  const uint64_t links = polys + Align4(sizeof(dtPoly) * uint64_t(h.polyCount));
  const uint64_t details = links + Align4(sizeof(dtLink) * uint64_t(h.maxLinkCount));
  const uint64_t detailVerts = details + Align4(sizeof(dtPolyDetail) * uint64_t(h.detailMeshCount));
  const uint64_t detailTris = detailVerts + Align4(uint64_t{12} * h.detailVertCount);
  const uint64_t bvNodes = detailTris + Align4(uint64_t{4} * h.detailTriCount);
  const uint64_t offMesh = bvNodes + Align4(sizeof(dtBVNode) * uint64_t(h.bvNodeCount));
  const uint64_t end = offMesh + Align4(sizeof(dtOffMeshConnection) * uint64_t(h.offMeshConCount));
  // An exact match proves that each table lies wholly inside the buffer. The reads below rely on
  // it: they only have to keep an index under its count.
  if (end != tile.size()) return "tile data size does not match its counts";
  // Detour's nearest-point search finds no edge at all (and reads through a
  // null pointer) when distances are NaN or infinite.
  if (!PointsInRange(tile, offsetof(dtMeshHeader, bmin), 2) ||
      !PointsInRange(tile, Align4(sizeof(dtMeshHeader)), h.vertCount) ||
      !PointsInRange(tile, detailVerts, h.detailVertCount))
    return "coordinate out of range";
  // A search visits every tile slot its box overlaps; a tile a hair wide
  // would make that millions of slots.
  if (!(h.bmax[0] - h.bmin[0] >= kMinTileSize && h.bmax[2] - h.bmin[2] >= kMinTileSize && h.bmax[1] >= h.bmin[1]))
    return "tile bounds too small";

  for (int i = 0; i < h.polyCount; ++i) {
    const auto p = Read<dtPoly>(tile, polys + sizeof(dtPoly) * size_t(i));
    const bool offMeshLink = p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
    if (p.getType() != DT_POLYTYPE_GROUND && !offMeshLink) return "polygon of unknown type";
    // The upper limit also keeps the loop below inside the fixed-size verts and neis arrays of
    // dtPoly.
    if (offMeshLink ? p.vertCount != 2 : (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON))
      return "polygon with a wrong vertex count";
    for (int j = 0; j < p.vertCount; ++j) {
      if (p.verts[j] >= h.vertCount) return "polygon vertex out of range";
      // Neighbours are stored as index + 1, with 0 for none, hence > and not >=: with 5 polygons,
      // 5 is valid (polygon 4) and 6 is not. A value with DT_EXT_LINK names a side of the tile
      // instead of a polygon, so it is not compared.
      if (!(p.neis[j] & DT_EXT_LINK) && p.neis[j] > h.polyCount) return "polygon neighbour out of range";
    }
    // Off-mesh connections have no surface and so no detail mesh; for ground polygons, the detail
    // mesh has the same index as the polygon.
    if (offMeshLink) continue;
    if (i >= h.detailMeshCount) return "polygon without a detail mesh";
    const auto d = Read<dtPolyDetail>(tile, details + sizeof(dtPolyDetail) * size_t(i));
    // The sums are 64-bit because the bases are 32-bit values from the data: a base of 4294967295
    // plus 2 would wrap to 1 and pass.
    if (uint64_t{d.vertBase} + d.vertCount > uint64_t(h.detailVertCount) ||
        uint64_t{d.triBase} + d.triCount > uint64_t(h.detailTriCount))
      return "detail mesh out of range";
    // The search for the closest point on a polygon's outline needs at least
    // one outline edge among its detail triangles.
    bool outline = false;
    for (int t = 0; t < d.triCount; ++t) {
      // A detail triangle is four bytes: three vertex indices, then the edge flags.
      const uint64_t at = detailTris + 4 * (uint64_t{d.triBase} + t);
      for (int k = 0; k < 3; ++k) {
        // Indices below p.vertCount mean the polygon's own corners and the rest its extra detail
        // vertices. With 4 corners and 3 extra vertices, 0 to 6 are valid.
        if (tile[at + k] >= p.vertCount + d.vertCount) return "detail triangle vertex out of range";
        if (dtGetDetailTriEdgeFlags(tile[at + 3], k) & DT_DETAIL_EDGE_BOUNDARY) outline = true;
      }
    }
    if (!outline) return "polygon detail mesh without an outline edge";
  }
  for (int i = 0; i < h.bvNodeCount; ++i) {
    const auto n = Read<dtBVNode>(tile, bvNodes + sizeof(dtBVNode) * size_t(i));
    // A value of 0 or more is a leaf's polygon index; a negative one says how many nodes to skip
    // when the box is missed. At node 4 of 10, -6 lands exactly on the end and is allowed, while
    // -7 is rejected. INT_MIN is tested first because negating it overflows.
    if (n.i >= 0 ? n.i >= h.polyCount : (n.i == INT_MIN || -n.i > h.bvNodeCount - i))
      return "bounding-volume node out of range";
  }
  for (int i = 0; i < h.offMeshConCount; ++i) {
    const auto c = Read<dtOffMeshConnection>(tile, offMesh + sizeof(dtOffMeshConnection) * size_t(i));
    // The index test has to come first: the read after it uses c.poly as an offset into the
    // polygon table.
    if (c.poly >= h.polyCount ||
        Read<dtPoly>(tile, polys + sizeof(dtPoly) * c.poly).getType() != DT_POLYTYPE_OFFMESH_CONNECTION)
      return "off-mesh connection without its polygon";
  }
  return {};
}

// Owners for Recast's build stages.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
// Holds each stage in Build, so an early return frees whatever has been built so far.
template <class T>
using RcPtr = std::unique_ptr<T, RecastFree>;

// Flattens a triangle soup; ground triangles are turned to face up, so the
// winding of the source does not matter.
void AppendSoup(const std::vector<glm::vec3>& soup, bool faceUp, std::vector<float>& verts, std::vector<int>& tris) {
  // One or two leftover points at the end are ignored: 7 points give 2 triangles.
  for (size_t i = 0; i + 2 < soup.size(); i += 3) {
    glm::vec3 a = soup[i], b = soup[i + 1], c = soup[i + 2];
    // Recast's up-facing winding: cross(b - a, c - a) points up.
    if (faceUp && glm::cross(b - a, c - a).y < 0.f) std::swap(b, c);
    // Triangles share no vertices; each adds three of its own. The base is taken before they are
    // inserted, and counting from the current size lets a second soup be appended to the same
    // arrays with its indices still right.
    const int base = static_cast<int>(verts.size() / 3);
    for (const glm::vec3& v : {a, b, c}) verts.insert(verts.end(), {v.x, v.y, v.z});
    tris.insert(tris.end(), {base, base + 1, base + 2});
  }
}
}  // namespace

NavGraph::NavGraph() = default;
NavGraph::~NavGraph() { Clear(); }

// Takes over the raw pointers and nulls them in the source, whose destructor would otherwise free
// the same mesh and query. The query keeps pointing at the right mesh because the mesh itself does
// not move in memory.
NavGraph::NavGraph(NavGraph&& o) noexcept
    : settings_(o.settings_), tile_(std::move(o.tile_)), mesh_(o.mesh_), query_(o.query_) {
  o.mesh_ = nullptr;
  o.query_ = nullptr;
}

NavGraph& NavGraph::operator=(NavGraph&& o) noexcept {
  // Without this test a self-move would free the mesh and then keep using it.
  if (this != &o) {
    Clear();
    settings_ = o.settings_;
    tile_ = std::move(o.tile_);
    mesh_ = o.mesh_;
    query_ = o.query_;
    o.mesh_ = nullptr;
    o.query_ = nullptr;
  }
  return *this;
}

void NavGraph::Clear() {
  // The query refers to the mesh, so it goes first. The settings are left alone here.
  if (query_) dtFreeNavMeshQuery(query_);
  if (mesh_) dtFreeNavMesh(mesh_);
  query_ = nullptr;
  mesh_ = nullptr;
  tile_.clear();
}

int NavGraph::polygonCount() const {
  if (!mesh_) return 0;
  // The cast picks the const overload of getTile, the public one. Load creates a single-tile mesh,
  // so slot 0 is the whole graph.
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
  return tile && tile->header ? tile->header->polyCount : 0;
}

bool NavGraph::Build(const NavGeometry& geometry, const NavGraphSettings& s, std::string* error) {
  Clear();
  // Stored before the checks, so a failed Build leaves an empty graph that already carries the new
  // settings.
  settings_ = s;
  if (s.cellSize <= 0.f || s.cellHeight <= 0.f || s.agentHeight <= 0.f || s.agentRadius < 0.f)
    return Fail(error, "invalid graph settings");
  std::vector<float> verts;
  std::vector<int> tris;
  // Ground must be appended before obstacles: from here on, the first walkableTris triangles are
  // ground and the rest are obstacles, and both tris and areas are split at that point.
  AppendSoup(geometry.walkable, true, verts, tris);
  const int walkableTris = static_cast<int>(tris.size() / 3);
  AppendSoup(geometry.obstacles, false, verts, tris);
  const int nv = static_cast<int>(verts.size() / 3);
  const int nt = static_cast<int>(tris.size() / 3);
  if (walkableTris == 0) return Fail(error, "no walkable geometry");

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Rounding goes against the agent: height and radius up, climb down. With the defaults, a radius
  // of 0.5 over 0.2 cells is 2.5 and becomes 3 cells, so walls are kept 0.6 away.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
  cfg.maxSimplificationError = s.edgeMaxError;
  // The settings are in cells across and Recast wants areas, so they are squared: 8 becomes 64
  // cells and 20 becomes 400.
  cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
  cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // Below 0.9 cells the distance becomes 0, which turns off Recast's extra height samples. The
  // default of 6 cells of 0.2 gives 1.2 world units.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.f : cfg.cs * s.detailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
  rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
  cfg.bmax[1] += s.agentHeight;  // room above the highest ground
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Widened before multiplying, since a grid of 100000 by 100000 cells would overflow an int. The
  // cap is 16777216 cells, a square about 819 units wide at the default cell size.
  if (static_cast<long long>(cfg.width) * cfg.height > 4096LL * 4096LL)
    return Fail(error, "area too large for the cell size");

  rcContext ctx(false);
  RcPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Fail(error, "could not allocate the height field");
  // Everything starts unwalkable. Marking covers only the ground triangles and skips those steeper
  // than the slope limit, so obstacles and steep ground keep RC_NULL_AREA.
  std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), walkableTris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), walkableTris, *solid, cfg.walkableClimb))
    return Fail(error, "could not rasterize the ground");
  // Must run before the obstacles are rasterized. It makes an unwalkable span walkable when it
  // rises no more than the climb height above walkable ground, so with the default climb of 0.4 an
  // obstacle 0.3 high would become a step.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  // Obstacles go in last with no merge allowance, so that their spans stay
  // unwalkable however low they are.
  if (nt > walkableTris && !rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data() + 3 * walkableTris,
                                                 areas.data() + walkableTris, nt - walkableTris, *solid, 0))
    return Fail(error, "could not rasterize the obstacles");
  // These two run after the obstacles are in, so that an obstacle overhead counts against the
  // clearance of the ground below it.
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return Fail(error, "could not build the compact height field");
  // The later stages read only the compact field, so the larger one is released before they
  // allocate.
  solid.reset();
  // The order matters: erosion shrinks the walkable area by the agent radius, the distance field
  // is measured on what is left, and the regions grow from that field.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return Fail(error, "could not build regions");
  RcPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return Fail(error, "could not build contours");
  RcPtr<rcPolyMesh> poly(rcAllocPolyMesh());
  if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly))
    return Fail(error, "could not build polygons");
  RcPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return Fail(error, "could not build the detail mesh");
  if (poly->npolys == 0) return Fail(error, "nothing is walkable");
  // Polygons store 16-bit vertex indices and 0xffff marks an unused corner, so it cannot also be a
  // vertex.
  if (poly->nverts >= 0xffff) return Fail(error, "too many vertices for one tile");
  // FindPath accepts only polygons that carry kWalkFlag; one left at 0 would never be searched.
  for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes the agent sizes in world units, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  std::copy(poly->bmin, poly->bmin + 3, params.bmin);
  std::copy(poly->bmax, poly->bmax + 3, params.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return Fail(error, "could not create the navigation mesh");
  std::vector<uint8_t> tile(data, data + size);
  // Detour allocated this buffer, so it has to go back through dtFree. The vector holds its own
  // copy by now.
  dtFree(data);
  // Freshly built data takes the same route as saved data, checks included. The graph was cleared
  // at the start, so a failure here leaves it empty.
  return Load(std::move(tile), error);
}

// Works on local variables until nothing can be refused any more, so a failure leaves the current
// graph untouched. The caller sets settings_ beforehand; this method does not derive them from the
// tile.
bool NavGraph::Load(std::vector<uint8_t> tile, std::string* error) {
  if (auto problem = TileProblem(tile); !problem.empty())
    return Fail(error, "navigation mesh data rejected: " + problem);
  // Detour links polygons inside the buffer it is given: hand it a copy.
  auto* copy = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
  if (!copy) return Fail(error, "out of memory");
  std::memcpy(copy, tile.data(), tile.size());
  dtNavMesh* mesh = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA a successful init hands the copy to the mesh, which frees it along with
  // itself.
  if (!mesh || dtStatusFailed(mesh->init(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
    // A rejected tile is not owned by the mesh.
    dtFreeNavMesh(mesh);
    dtFree(copy);
    return Fail(error, "navigation mesh data rejected");
  }
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  // The 4096 is the number of search nodes. A search that uses them up yields a partial path,
  // which FindPath reports as unreachable.
  if (!query || dtStatusFailed(query->init(mesh, 4096))) {
    // The mesh owns the copy by now, so freeing the mesh releases it too; a dtFree(copy) here
    // would free it twice.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    return Fail(error, "could not start the path search");
  }
  const NavGraphSettings keep = settings_;
  Clear();
  settings_ = keep;
  tile_ = std::move(tile);
  mesh_ = mesh;
  query_ = query;
  return true;
}

std::vector<uint8_t> NavGraph::Serialize() const {
  std::vector<uint8_t> out;
  if (!mesh_) return out;
  out.reserve(kHeaderSize + tile_.size());
  for (char c : kMagic) out.push_back(static_cast<uint8_t>(c));
  PutU32(out, kFormatVersion);
  PutU32(out, static_cast<uint32_t>(tile_.size()));
  // Covers the payload only, not the header or the settings in it.
  PutU32(out, Fnv1a(tile_.data(), tile_.size()));
  // The order must match the offsets 16, 20, 24, 28 and 32 that Deserialize reads. Other settings,
  // such as the slope and region sizes, are not saved.
  for (float f : {settings_.agentRadius, settings_.agentHeight, settings_.agentMaxClimb, settings_.cellSize,
                  settings_.cellHeight})
    PutF32(out, f);
  out.insert(out.end(), tile_.begin(), tile_.end());
  return out;
}

bool NavGraph::Deserialize(std::string_view bytes, std::string* error) {
  return Deserialize(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
}

bool NavGraph::Deserialize(std::span<const uint8_t> bytes, std::string* error) {
  // The length is tested first, so the comparison and the header reads below stay inside the
  // input.
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0)
    return Fail(error, "not a navigation graph");
  const uint8_t* p = bytes.data();
  const uint32_t version = GetU32(p + 4);
  if (version != kFormatVersion)
    return Fail(error, "unsupported navigation graph version " + std::to_string(version));
  const uint32_t size = GetU32(p + 8);
  // Cannot wrap, because at least kHeaderSize bytes are known to be there.
  if (bytes.size() - kHeaderSize != size) return Fail(error, "navigation graph is truncated or too long");
  const uint8_t* payload = p + kHeaderSize;
  if (Fnv1a(payload, size) != GetU32(p + 12)) return Fail(error, "navigation graph checksum mismatch");
  std::vector<uint8_t> tile(payload, payload + size);
  // Kept so that a tile refused by Load does not leave the old graph with the new settings. Fields
  // that are not in the header keep their present values.
  const NavGraphSettings before = settings_;
  settings_.agentRadius = GetF32(p + 16);
  settings_.agentHeight = GetF32(p + 20);
  settings_.agentMaxClimb = GetF32(p + 24);
  settings_.cellSize = GetF32(p + 28);
  settings_.cellHeight = GetF32(p + 32);
  if (!Load(std::move(tile), error)) {
    settings_ = before;
    return false;
  }
  return true;
}

bool NavGraph::GetNearest(const glm::vec3& point, glm::vec3& onGraph) const {
  if (!query_) return false;
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float nearest[3];
  const float at[3] = {point.x, point.y, point.z};
  // Finding nothing in the box still counts as success and leaves ref at 0, so both are tested. On
  // false, onGraph is not written.
  if (dtStatusFailed(query_->findNearestPoly(at, kSearchExtents, &filter, &ref, nearest)) || ref == 0) return false;
  onGraph = {nearest[0], nearest[1], nearest[2]};
  return true;
}

// Snaps both points to the graph, finds the corridor of polygons between them, then pulls it tight
// into corner points. On failure the waypoints stay empty. Although const, it works in the query's
// own node pool, so calls on one graph must not overlap between threads.
bool NavGraph::FindPath(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& waypoints,
                        std::string* error) const {
  waypoints.clear();
  if (!query_) return Fail(error, "no graph");
  dtQueryFilter filter;
  filter.setIncludeFlags(kWalkFlag);
  const float a[3] = {start.x, start.y, start.z}, b[3] = {end.x, end.y, end.z};
  dtPolyRef startRef = 0, endRef = 0;
  float startPt[3], endPt[3];
  // The status is not needed: the reference starts at 0 and stays so when the call fails or
  // nothing is in reach.
  query_->findNearestPoly(a, kSearchExtents, &filter, &startRef, startPt);
  if (!startRef) return Fail(error, "start point is not on the graph");
  query_->findNearestPoly(b, kSearchExtents, &filter, &endRef, endPt);
  if (!endRef) return Fail(error, "end point is not on the graph");
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  const dtStatus st = query_->findPath(startRef, endRef, startPt, endPt, &filter, polys.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(st) || count == 0) return Fail(error, "path search failed");
  // Detour also reports success for a path that only gets as near as it can. Comparing the last
  // polygon catches a corridor cut off at kMaxPathPolys as well, which is not flagged as partial.
  if (dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[static_cast<size_t>(count - 1)] != endRef)
    return Fail(error, "end point cannot be reached from the start");
  std::vector<float> straight(3 * kMaxWaypoints);
  int n = 0;
  if (dtStatusFailed(query_->findStraightPath(startPt, endPt, polys.data(), count, straight.data(), nullptr, nullptr,
                                              &n, kMaxWaypoints)) ||
      n == 0)
    return Fail(error, "could not straighten the path");
  for (int i = 0; i < n; ++i)
    waypoints.emplace_back(straight[static_cast<size_t>(3 * i)], straight[static_cast<size_t>(3 * i + 1)],
                           straight[static_cast<size_t>(3 * i + 2)]);
  return true;
}

}  // namespace engine
