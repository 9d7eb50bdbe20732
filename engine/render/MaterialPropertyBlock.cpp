/*
 * Implements the id setters, which resolve the id to a name and forward to the setters by name,
 * and the getters, which share one lookup with a default.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"

namespace engine {
namespace {
template <class Map, class V>
V Lookup(const Map& m, std::string_view key, V def) {
  // Returns a copy, so the caller's value does not change when the block does later.
  auto it = m.find(key);
  return it == m.end() ? def : it->second;
}
}  // namespace

void MaterialPropertyBlock::SetColor(int id, Color c) { SetColor(Shader::PropertyName(id), c); }
void MaterialPropertyBlock::SetFloat(int id, float v) { SetFloat(Shader::PropertyName(id), v); }

Color MaterialPropertyBlock::GetColor(std::string_view p) const { return Lookup(colors_, p, Color()); }
float MaterialPropertyBlock::GetFloat(std::string_view p) const { return Lookup(floats_, p, 0.f); }
glm::vec4 MaterialPropertyBlock::GetVector(std::string_view p) const { return Lookup(vectors_, p, glm::vec4(0.f)); }
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view p) const {
  return Lookup(textures_, p, std::shared_ptr<Texture>());
}

// Empties all four maps, after which isEmpty() is true and the getters return their defaults.
void MaterialPropertyBlock::Clear() {
  colors_.clear();
  floats_.clear();
  vectors_.clear();
  textures_.clear();
}

}  // namespace engine
