/*
 * Maps paths to builder functions and runs them to create object hierarchies. Both Instantiate
 * overloads go through Build, which brackets the builder with BeginBuild and EndBuild; BuildScope
 * offers the same bracket for any function.
 */
#include "engine/core/Template.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunReset.h"

namespace engine {
namespace {
// A function-local static is created on first use, so registration from another file's static
// initialiser finds the map ready.
std::map<std::string, Template::Builder>& Builders() {
  static std::map<std::string, Template::Builder> b;
  return b;
}

// Content registers its templates for each run.
const RunReset kReset{"engine.templates", [] { Builders().clear(); }};

GameObject* Build(const Template& t, Transform* parent, const glm::vec3* pos, const glm::quat* rot) {
  auto it = Builders().find(t.path());
  if (it == Builders().end()) {
    Log::Error("No template registered at '" + t.path() + "'");
    return nullptr;
  }
  GameObject* root = nullptr;
  ObjectRegistry::BeginBuild();
  try {
    root = it->second(parent);
    if (root) {
      // Placed while the build is still open, so the hooks that run when it ends see the final
      // position and rotation.
      if (pos) root->transform()->SetPosition(*pos);
      if (rot) root->transform()->SetRotation(*rot);
    }
  } catch (const std::exception& e) {
    // The error stops here and a throwing builder yields null, so callers must check the result.
    Log::Error("Building template '" + t.path() + "' failed: " + e.what());
  }
  ObjectRegistry::EndBuild();
  return root;
}
}  // namespace

void Template::Register(const std::string& path, Builder builder) { Builders()[path] = std::move(builder); }
bool Template::Exists(const std::string& path) { return Builders().count(path) > 0; }
Template Template::Find(const std::string& path) { return Exists(path) ? Template(path) : Template(); }
void Template::ClearRegistry() { Builders().clear(); }

GameObject* Instantiate(const Template& t, Transform* parent) { return Build(t, parent, nullptr, nullptr); }

GameObject* Instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
  return Build(t, parent, &position, &rotation);
}

void BuildScope(const std::function<void()>& fn) {
  ObjectRegistry::BeginBuild();
  try {
    fn();
  } catch (...) {
    // The build has to be closed on failure too, or later objects would count as part of it.
    // Unlike Build, this passes the exception on to the caller.
    ObjectRegistry::EndBuild();
    throw;
  }
  ObjectRegistry::EndBuild();
}

}  // namespace engine
