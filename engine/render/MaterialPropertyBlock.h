/*
 * Collects named overrides in four separate maps, one per kind of value. Setters insert or
 * overwrite, getters fall back to a default, and single entries cannot be removed, only all of
 * them through Clear.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Per-renderer overrides of material properties, drawn on top of the shared
// material without copying it.
class MaterialPropertyBlock {
 public:
  // operator[] needs a std::string key, so the setters build one on every call, even when the
  // property exists.
  void SetColor(std::string_view property, Color c) { colors_[std::string(property)] = c; }
  void SetFloat(std::string_view property, float v) { floats_[std::string(property)] = v; }
  void SetVector(std::string_view property, glm::vec4 v) { vectors_[std::string(property)] = v; }
  void SetTexture(std::string_view property, std::shared_ptr<Texture> t) { textures_[std::string(property)] = std::move(t); }
  void SetColor(int id, Color c);
  void SetFloat(int id, float v);

  // Missing values read as zero / clear / null.
  Color GetColor(std::string_view property) const;
  // A result of 0 can mean a stored 0 or no entry; HasFloat tells them apart, as HasColor does for
  // colours.
  float GetFloat(std::string_view property) const;
  glm::vec4 GetVector(std::string_view property) const;
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  bool HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }
  bool HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }

  // Counts entries, not values: a property set to 0 or to a null texture makes the block
  // non-empty.
  bool isEmpty() const { return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty(); }
  void Clear();

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
