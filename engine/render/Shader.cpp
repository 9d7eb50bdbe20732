/*
 * Interns shaders and property names in tables that are never cleared, so repeated lookups give
 * the same object or id.
 */
#include "engine/render/Shader.h"

#include <map>
#include <vector>

namespace engine {
namespace {
struct Table {
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names;
  std::map<std::string, std::shared_ptr<Shader>> shaders;
};
Table& T() {
  static Table t;
  return t;
}
}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  // Indexing inserts a null entry for a new name, which the next line fills.
  auto& s = T().shaders[name];
  if (!s) s = std::make_shared<Shader>(name);
  return s;
}

int Shader::PropertyToID(std::string_view property) {
  auto& t = T();
  auto it = t.ids.find(property);
  if (it != t.ids.end()) return it->second;
  // The id is the name's position in the list: 0, then 1.
  const int id = static_cast<int>(t.names.size());
  t.names.emplace_back(property);
  t.ids.emplace(std::string(property), id);
  return id;
}

const std::string& Shader::PropertyName(int id) {
  static const std::string empty;
  auto& t = T();
  if (id < 0 || id >= static_cast<int>(t.names.size())) return empty;
  return t.names[static_cast<size_t>(id)];
}

}  // namespace engine
