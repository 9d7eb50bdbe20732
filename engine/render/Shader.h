#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

// A shader by name. Nothing is compiled here; materials only keep the name so
// a front end can pick its program. Property ids are process-wide and stable.
class Shader : public Object {
 public:
  explicit Shader(std::string name) { SetName(std::move(name)); }

  // The same instance for a name for the whole run.
  static std::shared_ptr<Shader> Find(const std::string& name);
  static int PropertyToID(std::string_view property);
  // The property behind an id from PropertyToID; empty for an unknown id.
  static const std::string& PropertyName(int id);
};

}  // namespace engine
