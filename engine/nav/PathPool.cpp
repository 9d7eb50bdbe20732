/*
 * Keeps returned paths in one shared list and hands out the latest first, making a new one when
 * the list is empty. A shutdown handler empties the list.
 */
#include "engine/nav/PathPool.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/nav/Path.h"

namespace engine {
namespace {
struct PoolState {
  std::vector<std::shared_ptr<Path>> free;
  int created = 0;
  bool hooked = false;
};
PoolState& S() {
  static PoolState s;
  return s;
}
void Hook() {
  // Before the application is initialized nothing is registered, and the next GetPath or Pool
  // tries again.
  if (S().hooked || !Application::IsInitialized()) return;
  S().hooked = true;
  Application::OnShutdown("engine.nav.pathpool", [] {
    PathPool::Clear();
    S().hooked = false;
  });
}
}  // namespace

std::shared_ptr<Path> PathPool::GetPath() {
  Hook();
  auto& s = S();
  if (!s.free.empty()) {
    auto p = std::move(s.free.back());
    s.free.pop_back();
    p->pooled_ = false;
    return p;
  }
  ++s.created;
  return std::make_shared<Path>();
}

void PathPool::Pool(const std::shared_ptr<Path>& path) {
  // The mark keeps a path from being listed twice and then handed to two requesters.
  if (!path || path->pooled_) return;
  Hook();
  path->Reset();
  path->pooled_ = true;
  S().free.push_back(path);
}

void PathPool::Clear() {
  // Unmarked so that a caller still holding one can pool it again.
  for (auto& p : S().free) p->pooled_ = false;
  S().free.clear();
  S().created = 0;
}

int PathPool::GetTotalCreated() { return S().created; }
int PathPool::GetSize() { return static_cast<int>(S().free.size()); }

}  // namespace engine
