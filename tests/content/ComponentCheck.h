#pragma once
// What a table row of the components check is made of: where to look in a
// template or scene, and what must be found there.
#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace components_check {

// The unqualified class name of a type ("Kvh::Core::GameManager" -> "GameManager").
inline std::string ShortName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && full ? full.get() : type.name();
  const auto colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// One thing an object must carry: a label for the failure message, how many
// of it, and how many an object carries.
struct Need {
  std::string label;
  int count = 1;
  std::function<int(const engine::GameObject&)> on;
};

// Components of type T (subclasses included).
template <class T>
Need Is(int count = 1) {
  return {ShortName(typeid(T)), count, [](const engine::GameObject& g) {
            return static_cast<int>(g.GetComponents<T>().size());
          }};
}

// Components of type T that are set up as `label` says.
template <class T>
Need IsSet(std::string label, std::function<bool(const T&)> ok, int count = 1) {
  return {std::move(label), count, [ok = std::move(ok)](const engine::GameObject& g) {
            int n = 0;
            for (const T* c : g.GetComponents<T>()) n += ok(*c) ? 1 : 0;
            return n;
          }};
}

// The object itself: the path must lead somewhere.
inline Need Exists(std::string label, int count = 1) {
  return {std::move(label), count, [](const engine::GameObject&) { return 1; }};
}

// Where the needs are looked for. A path is a '/'-separated list of child
// names from the starting objects; "*" is any child, "Name*" any child whose
// name starts so, ".." the parent (a root object has none). The start is the
// template's root, or the scene (whose children are its root objects).
struct Where {
  enum class Mode {
    On,     // every object at the path carries every need itself
    Among,  // the objects at the path carry them together
    Below,  // the objects at the path and everything under them carry them together
  };
  Mode mode = Mode::On;
  std::string path;
  // When set, the path starts at each object carrying this and each such
  // object is checked on its own; a source without one has nothing to check.
  std::optional<Need> anchor;
};

inline Where On(std::string path = "") { return {Where::Mode::On, std::move(path), std::nullopt}; }
inline Where Among(std::string path) { return {Where::Mode::Among, std::move(path), std::nullopt}; }
inline Where Below(std::string path = "") { return {Where::Mode::Below, std::move(path), std::nullopt}; }
// The same, from every object carrying T (or carrying what `anchor` counts).
template <class T>
Where Each(Where from) {
  from.anchor = Is<T>();
  return from;
}
inline Where Each(Need anchor, Where from) {
  from.anchor = std::move(anchor);
  return from;
}

// Objects of one template instance or one scene. A null object stands for
// the scene itself.
class Hierarchy {
 public:
  // The instance under `root`, or (null) the scene made of `sceneRoots`.
  Hierarchy(engine::GameObject* root, std::vector<engine::GameObject*> sceneRoots)
      : root_(root), sceneRoots_(std::move(sceneRoots)) {}

  std::vector<engine::GameObject*> Children(engine::GameObject* g) const {
    if (!g) return sceneRoots_;
    std::vector<engine::GameObject*> out;
    for (auto* t : g->transform()->children()) out.push_back(t->gameObject());
    return out;
  }

  // `g` (unless it is the scene) and everything under it, depth first.
  std::vector<engine::GameObject*> Subtree(engine::GameObject* g) const {
    std::vector<engine::GameObject*> out;
    if (g) out.push_back(g);
    for (auto* c : Children(g))
      for (auto* d : Subtree(c)) out.push_back(d);
    return out;
  }

  std::vector<engine::GameObject*> Resolve(engine::GameObject* start, const std::string& path) const {
    std::vector<engine::GameObject*> at{start};
    size_t from = 0;
    while (from < path.size()) {
      size_t end = path.find('/', from);
      if (end == std::string::npos) end = path.size();
      const std::string segment = path.substr(from, end - from);
      from = end + 1;
      std::vector<engine::GameObject*> next;
      for (auto* g : at) {
        if (segment == "..") {
          // Above the template's root or a scene root object there is no parent.
          if (g && g != root_ && g->transform()->parent()) next.push_back(g->transform()->parent()->gameObject());
          continue;
        }
        for (auto* c : Children(g))
          if (Matches(c->name(), segment)) next.push_back(c);
      }
      at = std::move(next);
    }
    return at;
  }

  engine::GameObject* root() const { return root_; }

  // "Player/Skin/Model", or "the scene".
  static std::string PathOf(const engine::GameObject* g) {
    if (!g) return "the scene";
    std::string out = g->name();
    for (auto* t = g->transform()->parent(); t; t = t->parent()) out = t->gameObject()->name() + "/" + out;
    return out;
  }

 private:
  static bool Matches(const std::string& name, const std::string& pattern) {
    if (!pattern.empty() && pattern.back() == '*') return name.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
    return name == pattern;
  }

  engine::GameObject* root_;
  std::vector<engine::GameObject*> sceneRoots_;
};

// The failures of one row on one hierarchy, one line each: which object
// lacks which need.
inline std::vector<std::string> Check(const Hierarchy& h, const Where& where, const std::vector<Need>& needs) {
  std::vector<std::string> failures;
  std::vector<engine::GameObject*> starts;
  if (where.anchor) {
    for (auto* g : h.Subtree(h.root()))
      if (where.anchor->on(*g) > 0) starts.push_back(g);
  } else {
    starts.push_back(h.root());
  }

  for (auto* start : starts) {
    const auto at = h.Resolve(start, where.path);
    const std::string from = Hierarchy::PathOf(start);
    if (at.empty()) {
      failures.push_back(from + ": nothing at '" + where.path + "'");
      continue;
    }
    // The groups whose counts must each reach a need's count.
    std::vector<std::vector<engine::GameObject*>> groups;
    if (where.mode == Where::Mode::On) {
      for (auto* g : at) {
        if (g)
          groups.push_back({g});
        else
          failures.push_back("the scene itself carries no components: look among or below its objects");
      }
    } else {
      groups.emplace_back();
      for (auto* g : at) {
        if (where.mode == Where::Mode::Among) {
          if (g) groups.back().push_back(g);
        } else {
          for (auto* d : h.Subtree(g)) groups.back().push_back(d);
        }
      }
    }
    for (const auto& group : groups) {
      const std::string place = where.mode == Where::Mode::On
                                    ? Hierarchy::PathOf(group.front())
                                    : from + (where.path.empty() ? "" : " at '" + where.path + "'") +
                                          (where.mode == Where::Mode::Below ? " and below" : "");
      for (const auto& need : needs) {
        int n = 0;
        for (auto* g : group) n += need.on(*g);
        if (n >= need.count) continue;
        std::string line = place + " lacks " + need.label;
        if (need.count > 1) line += " (" + std::to_string(n) + " of " + std::to_string(need.count) + ")";
        failures.push_back(line);
      }
    }
  }
  return failures;
}

}  // namespace components_check
