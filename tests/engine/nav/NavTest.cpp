/*
 * Drives navigation from end to end: box colliders on named layers are scanned into a graph, a
 * seeker requests a path, and the world is stepped until the callback fires. The fixture defines
 * the layers and creates the graph component, but a test has to scan, or load saved bytes, before
 * a request can succeed. Further tests cover damaged graph data, the order and cancelling of
 * requests, path modifiers and the path pool.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <recastnavigation/DetourNavMesh.h>

#include <cstddef>
#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/AstarPath.h"
#include "engine/nav/PathModifier.h"
#include "engine/nav/PathPool.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/World.h"

using engine::AstarPath;
using engine::LayerMask;
using engine::Path;
using Points = std::vector<glm::vec3>;

namespace {

constexpr int kGround = 9, kBlocker = 13;

engine::BoxCollider* Box(const std::string& name, glm::vec3 center, glm::vec3 size, int layer) {
  auto* g = engine::GameObject::Create(name);
  g->layer = layer;
  g->transform()->SetPosition(center);
  auto* b = g->AddComponent<engine::BoxCollider>();
  b->SetSize(size);
  return b;
}

// Does the segment a-b cross the rectangle [min, max] on the floor plane?
bool Crosses(glm::vec3 a, glm::vec3 b, glm::vec2 min, glm::vec2 max) {
  // Clips the segment against the x range and then the z range; t0 to t1 is the part still inside.
  // From (0, -6) to (0, 6) against z in [-0.8, 0.8], the range shrinks to about 0.43 to 0.57, so
  // it crosses. Index 1 of min and max holds z.
  float t0 = 0.f, t1 = 1.f;
  const glm::vec2 p(a.x, a.z), d(b.x - a.x, b.z - a.z);
  for (int i = 0; i < 2; ++i) {
    // A segment parallel to this pair of edges would divide by nearly zero. It is either outside
    // for its whole length or not limited by this axis.
    if (std::abs(d[i]) < 1e-7f) {
      if (p[i] < min[i] || p[i] > max[i]) return false;
      continue;
    }
    float lo = (min[i] - p[i]) / d[i], hi = (max[i] - p[i]) / d[i];
    // A segment running in the negative direction meets the max edge first.
    if (lo > hi) std::swap(lo, hi);
    t0 = std::max(t0, lo);
    t1 = std::min(t1, hi);
    // The comparison is strict, so merely touching the rectangle counts as crossing.
    if (t0 > t1) return false;
  }
  return true;
}

float Length(const Points& pts) {
  float l = 0;
  for (size_t i = 1; i < pts.size(); ++i) l += glm::length(pts[i] - pts[i - 1]);
  return l;
}

struct NavTest : ::testing::Test {
  engine::testing::World world;
  AstarPath* astar = nullptr;
  const glm::vec3 start{0, 0, -6}, end{0, 0, 6};

  void SetUp() override {
    LayerMask::Define(kGround, "Ground");
    LayerMask::Define(kBlocker, "A* Blocker");
    astar = engine::GameObject::Create("astar")->AddComponent<AstarPath>();
    astar->walkableMask = LayerMask::GetMask("Ground");
    astar->obstacleMask = LayerMask::GetMask("A* Blocker");
  }
  // A 20 x 20 floor crossed by a 12-wide wall, open at both ends.
  void Arena(float wallHeight = 2.f) {
    // The centre at -0.5 with height 1 puts the top of the floor at y = 0, the height of start and
    // end. The wall is raised by half its height so that it stands on the floor.
    Box("floor", {0, -0.5f, 0}, {20, 1, 20}, kGround);
    Box("wall", {0, wallHeight / 2, 0}, {12, wallHeight, 1}, kBlocker);
  }
  engine::Seeker* MakeSeeker(const std::string& name = "runner") {
    return engine::GameObject::Create(name)->AddComponent<engine::Seeker>();
  }
  // Requests a path and steps until it is answered.
  std::shared_ptr<Path> Request(engine::Seeker* s, glm::vec3 from, glm::vec3 to) {
    bool done = false;
    auto p = s->StartPath(from, to, [&](Path&) { done = true; });
    // The wait is bounded, so a lost callback fails the check below instead of hanging the run.
    world.StepUntil([&] { return done; }, 5);
    EXPECT_TRUE(done);
    return p;
  }
};

TEST_F(NavTest, PathGoesAroundTheBlockerOnAScannedGraph) {
  Arena();
  ASSERT_TRUE(astar->Scan());
  EXPECT_GT(astar->graph().polygonCount(), 0);
  auto p = Request(MakeSeeker(), start, end);
  ASSERT_FALSE(p->error) << p->errorLog;
  // A straight route would have two points; going round the wall needs at least one corner between
  // them.
  ASSERT_GE(p->vectorPath.size(), 3u);
  EXPECT_NEAR(glm::length(p->vectorPath.front() - start), 0.f, 0.3f);
  EXPECT_NEAR(glm::length(p->vectorPath.back() - end), 0.f, 0.3f);
  // Every leg keeps clear of the wall, by the agent radius less a voxel.
  const glm::vec2 lo(-6.3f, -0.8f), hi(6.3f, 0.8f);
  // The rectangle is the wall's half size, 6 by 0.5, grown by 0.3: the 0.5 agent radius less 0.2
  // for the voxel grid.
  for (size_t i = 1; i < p->vectorPath.size(); ++i)
    EXPECT_FALSE(Crosses(p->vectorPath[i - 1], p->vectorPath[i], lo, hi)) << "leg " << i;
  // Round one end: at least twice the detour to x = 6.5 on the shorter side.
  EXPECT_GT(Length(p->vectorPath), 2.f * std::hypot(6.5f, 6.f) - 0.5f);
  // hypot(6.5, 6) is about 8.85, so the accepted length runs from about 17.2 to 19.2; the straight
  // line would be 12.
  EXPECT_LT(Length(p->vectorPath), 2.f * std::hypot(6.5f, 6.f) + 1.5f);
}

TEST_F(NavTest, BlockerLayerCarvesOnlyWhenListedAsObstacle) {
  // A kerb low enough to step over: walked across unless it is a blocker.
  Arena(0.3f);
  struct Case {
    int obstacleMask;
    bool detour;
  };
  for (const Case& c : {Case{LayerMask::GetMask("A* Blocker"), true}, Case{0, false}}) {
    astar->obstacleMask = c.obstacleMask;
    // The kerb's layer is walkable in both rounds, so the obstacle mask alone decides the outcome.
    // The masks take effect at the scan that follows.
    astar->walkableMask = LayerMask::GetMask("Ground", "A* Blocker");
    ASSERT_TRUE(astar->Scan());
    auto p = Request(MakeSeeker(), start, end);
    ASSERT_FALSE(p->error) << p->errorLog;
    // 14 separates the straight walk of about 12 from the detour of about 17.7.
    EXPECT_EQ(Length(p->vectorPath) > 14.f, c.detour) << c.obstacleMask << " length " << Length(p->vectorPath);
  }
}

TEST_F(NavTest, SavedAndLoadedGraphGivesTheSamePath) {
  Arena();
  ASSERT_TRUE(astar->Scan());
  // The points are copied out, since they have to outlast the restart of the world below.
  const auto before = Request(MakeSeeker(), start, end)->vectorPath;
  const std::vector<uint8_t> bytes = astar->SerializeGraphs();
  ASSERT_GT(bytes.size(), 36u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "FNAV");

  world.Restart();  // no colliders at all now: the graph comes from the bytes
  // The restart ends the old component, so the fixture's pointer has to be set again before use.
  astar = engine::GameObject::Create("astar")->AddComponent<AstarPath>();
  ASSERT_EQ(AstarPath::active.get(), astar);
  // Before loading, the same request has to fail; this proves that the later success comes from
  // the bytes.
  EXPECT_TRUE(Request(MakeSeeker(), start, end)->error);
  ASSERT_TRUE(astar->DeserializeGraphs(bytes));
  auto p = Request(MakeSeeker(), start, end);
  ASSERT_FALSE(p->error) << p->errorLog;
  EXPECT_EQ(p->vectorPath, before);
  // Saving again has to give identical bytes, so loading may not drop or reorder anything that is
  // stored.
  EXPECT_EQ(astar->SerializeGraphs(), bytes);
  EXPECT_FLOAT_EQ(astar->graph().settings().agentRadius, 0.5f);
}

TEST_F(NavTest, DamagedBytesAreRejectedAndTheGraphKept) {
  Arena();
  ASSERT_TRUE(astar->Scan());
  const std::vector<uint8_t> good = astar->SerializeGraphs();
  // The route on the undamaged graph, compared after each rejected load to show that the graph in
  // use was not touched.
  const auto reference = Request(MakeSeeker(), start, end)->vectorPath;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  // Changes one byte and leaves the stored size and checksum alone, for faults that are to be
  // caught before the tile is examined.
  auto with = [&](size_t at, uint8_t v) {
    auto b = good;
    b[at] = v;
    return b;
  };
  // Tile data changed behind a header whose size and checksum are made to
  // match again, as a forged or badly baked cache would be: Detour trusts the
  // tile's counts and indices, so these must never reach it.
  constexpr size_t kTile = 36;
  // Copied out because a byte buffer gives no promise of the header's alignment.
  dtMeshHeader header;
  std::memcpy(&header, good.data() + kTile, sizeof header);
  // Detour packs a tile as header, vertices, polygons, links and detail meshes, with sections
  // padded to 4 bytes. A vertex is three floats, hence the 12, and the links are skipped to reach
  // the detail meshes.
  const size_t verts = kTile + ((sizeof(dtMeshHeader) + 3) & ~size_t{3});
  const size_t polys = verts + 12 * size_t(header.vertCount);
  const size_t details =
      polys + sizeof(dtPoly) * size_t(header.polyCount) + sizeof(dtLink) * size_t(header.maxLinkCount);
  // Overwrites n bytes at the given offset, then stores the payload size at byte 8 and the new
  // checksum at byte 12. The sum covers the bytes from kTile on and has to match the loader's own
  // calculation, or the forged cases would stop at the checksum and not reach the tile checks.
  auto forged = [&](size_t at, const void* value, size_t n) {
    auto b = good;
    std::memcpy(b.data() + at, value, n);
    uint32_t sum = 2166136261u, size = uint32_t(b.size() - kTile);
    for (size_t i = kTile; i < b.size(); ++i) sum = (sum ^ b[i]) * 16777619u;
    std::memcpy(b.data() + 8, &size, 4);
    std::memcpy(b.data() + 12, &sum, 4);
    return b;
  };
  const int morePolys = header.polyCount + 40;
  // 0xfff0 is 65520, far more vertices than this small arena has.
  const uint16_t farVertex = 0xfff0;
  const uint8_t noTriangles = 0;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Near -10, where the floor begins, floats are about 1e-6 apart, so the tile ends up about one
  // float step wide: not empty, but too thin to use.
  const float hairWide = header.bmin[0] + 1e-6f;
  const std::vector<Case> cases = {
      {"empty", {}, "not a navigation graph"},
      {"magic", with(0, 'X'), "not a navigation graph"},
      {"version", with(4, 2), "unsupported navigation graph version 2"},
      {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 10), "truncated"},
      {"payload", with(good.size() - 5, static_cast<uint8_t>(good[good.size() - 5] ^ 0xff)), "checksum"},
      {"polygon count past the data", forged(kTile + offsetof(dtMeshHeader, polyCount), &morePolys, 4),
       "does not match its counts"},
      {"polygon vertex", forged(polys + offsetof(dtPoly, verts), &farVertex, 2), "vertex out of range"},
      {"detail mesh without triangles", forged(details + offsetof(dtPolyDetail, triCount), &noTriangles, 1),
       "outline edge"},
      {"vertex coordinate", forged(verts, &nan, 4), "coordinate out of range"},
      {"tile a hair wide", forged(kTile + offsetof(dtMeshHeader, bmax), &hairWide, 4), "tile bounds too small"},
  };
  for (const Case& c : cases) {
    // Clearing the log keeps a message from an earlier case from satisfying this one.
    engine::Log::Clear();
    EXPECT_FALSE(astar->DeserializeGraphs(c.bytes)) << c.what;
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.message)) << c.what;
    EXPECT_EQ(Request(MakeSeeker(), start, end)->vectorPath, reference) << c.what;
  }
}

TEST_F(NavTest, RequestsAreAnsweredOnALaterFrameAndOnlyTheLatestCounts) {
  Arena();
  ASSERT_TRUE(astar->Scan());
  auto* seeker = MakeSeeker();
  std::vector<std::string> calls;
  // A seeker has one live request at a time. The second call ends the first on the spot with its
  // error flag set, and the first callback is never run.
  auto first = seeker->StartPath(start, {5, 0, -6}, [&](Path&) { calls.push_back("first"); });
  auto second = seeker->StartPath(start, end, [&](Path&) { calls.push_back("second"); });
  EXPECT_TRUE(first->IsDone());
  EXPECT_TRUE(first->error);
  EXPECT_FALSE(second->IsDone());
  EXPECT_FALSE(seeker->IsDone());
  EXPECT_TRUE(calls.empty());  // never at once
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
  EXPECT_TRUE(seeker->IsDone());
  EXPECT_EQ(seeker->GetCurrentPath(), second);
  // Further frames must not deliver the same answer twice.
  world.Step(3);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(NavTest, FailedRequestsCarryTheErrorFlag) {
  Arena();
  Box("island", {0, -0.5f, 30}, {6, 1, 6}, kGround);  // walkable, but not joined to the floor
  ASSERT_TRUE(astar->Scan());
  auto* seeker = MakeSeeker();
  struct Case {
    glm::vec3 to;
    const char* message;
  };
  // The island spans z from 27 to 33 while the floor ends at 10, so its point is on the graph but
  // has no route. The other target is far from any surface. The two failures carry different
  // messages, and neither returns a partial path.
  for (const Case& c : {Case{{0, 0, 30}, "cannot be reached"}, Case{{50, 0, 50}, "not on the graph"}}) {
    auto p = Request(seeker, start, c.to);
    EXPECT_TRUE(p->error);
    EXPECT_NE(p->errorLog.find(c.message), std::string::npos) << p->errorLog;
    EXPECT_TRUE(p->vectorPath.empty());
  }
}

TEST_F(NavTest, DestroyedSeekerIsNeverCalledBack) {
  Arena();
  ASSERT_TRUE(astar->Scan());
  auto* seeker = MakeSeeker();
  bool called = false;
  seeker->StartPath(start, end, [&](Path&) { called = true; });
  // The seeker goes while its request is still waiting; the steps that follow would otherwise
  // deliver the answer.
  engine::Destroy(seeker->gameObject());
  world.Step(3);
  EXPECT_FALSE(called);
}

TEST_F(NavTest, ModifiersAndQueuedPathsRunInOrder) {
  Arena();
  ASSERT_TRUE(astar->Scan());
  struct Trim : engine::PathModifier {
    std::vector<std::string>* log = nullptr;
    void PreProcess(Path&) override { log->push_back("pre"); }
    void Apply(Path& p) override {
      log->push_back("apply " + std::to_string(p.vectorPath.size()));
      // Dropping a point makes the order visible: the callback can report one point fewer only if
      // it runs after the modifier.
      p.vectorPath.erase(p.vectorPath.begin());
    }
  };
  std::vector<std::string> log;
  auto* seeker = MakeSeeker();
  // The log pointer has to be set before the request, because PreProcess writes through it.
  seeker->gameObject()->AddComponent<Trim>()->log = &log;
  seeker->postProcessPath.Add([&](Path&) { log.push_back("post"); });
  auto queued = Path::Construct(start, {5, 0, -6}, [&](Path& p) { log.push_back("queued " + std::to_string(p.error)); });
  // Handed over before the seeker's request and so answered first in the same step. "pre" still
  // precedes it in the log, because preprocessing does not wait for an answer.
  astar->StartPath(queued);
  auto p = seeker->StartPath(start, end, [&](Path& r) { log.push_back("done " + std::to_string(r.vectorPath.size())); });
  world.Step();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0], "pre");
  EXPECT_EQ(log[1], "queued 0");
  EXPECT_EQ(log[2].rfind("apply ", 0), 0u);
  EXPECT_EQ(log[3], "post");
  // "apply " is six characters long, so the rest of the entry is the point count before trimming.
  const size_t found = std::stoul(log[2].substr(6));
  EXPECT_EQ(log[4], "done " + std::to_string(found - 1));
}

TEST_F(NavTest, PathPoolReusesResetPathsUntilCleared) {
  // The pool and its counts are static, so paths left by earlier tests would upset the exact
  // numbers below.
  engine::PathPool::Clear();
  auto a = engine::PathPool::GetPath();
  a->vectorPath = {{1, 2, 3}};
  a->error = true;
  EXPECT_EQ(engine::PathPool::GetTotalCreated(), 1);
  engine::PathPool::Pool(a);
  // Storing a path twice would later hand one object to two users.
  engine::PathPool::Pool(a);  // once only
  EXPECT_EQ(engine::PathPool::GetSize(), 1);
  auto b = Path::Construct({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(b, a);
  EXPECT_TRUE(b->vectorPath.empty());
  EXPECT_FALSE(b->error);
  EXPECT_EQ(b->endPoint, glm::vec3(1, 0, 0));
  EXPECT_EQ(engine::PathPool::GetTotalCreated(), 1);
  engine::PathPool::Pool(b);
  engine::PathPool::Clear();
  EXPECT_EQ(engine::PathPool::GetSize(), 0);
  EXPECT_EQ(engine::PathPool::GetTotalCreated(), 0);
  // b still holds the old path, so its address cannot be reused and the inequality really means a
  // new object.
  EXPECT_NE(engine::PathPool::GetPath(), b);
}

}  // namespace
