#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

// Surface description a front end draws with: a shader name, named colour,
// float, vector and texture properties, and keywords. Materials are shared
// assets (std::shared_ptr); renderers hand out per-renderer copies on request.
class Material : public Object {
 public:
  // Property names the engine's own shaders read.
  static constexpr const char* kBaseColor = "_BaseColor";
  static constexpr const char* kBaseMap = "_BaseMap";
  static constexpr const char* kEmissionColor = "_EmissionColor";

  explicit Material(std::string name = "Material", std::string shader = "Lit");
  static std::shared_ptr<Material> Create(std::string name, std::string shader = "Lit");
  // {"name", "shader", "colors": {prop: [r,g,b,a] | "#hex"}, "floats": {prop: v},
  //  "vectors": {prop: [x,y,z,w]}, "keywords": [..], "renderQueue"}.
  static std::shared_ptr<Material> FromJson(const JsonReader& r);

  // A copy of every property and keyword, named "<name> (Instance)".
  std::shared_ptr<Material> Clone() const;
  // Replaces this material's properties and keywords by the other's (not the name).
  void CopyPropertiesFromMaterial(const Material& other);

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader);

  // The main colour, "_BaseColor". A material without one reads white.
  Color color() const;
  void SetColor(Color c) { SetColor(kBaseColor, c); }

  // A missing property reads as the type's zero (clear colour, 0, null).
  void SetColor(std::string_view property, Color c);
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float v);
  float GetFloat(std::string_view property) const;
  void SetInt(std::string_view property, int v) { SetFloat(property, static_cast<float>(v)); }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetVector(std::string_view property, glm::vec4 v);
  glm::vec4 GetVector(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> t);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kBaseMap); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(kBaseMap, std::move(t)); }

  // Same calls by id from Shader::PropertyToID.
  void SetColor(int id, Color c);
  Color GetColor(int id) const;
  void SetFloat(int id, float v);
  float GetFloat(int id) const;

  // True when the property has been set on this material (of any kind).
  bool HasProperty(std::string_view property) const;
  bool HasProperty(int id) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

  int renderQueue = 2000;
  bool enableInstancing = false;

  // Bumped by every change, so a front end knows when to re-upload.
  uint64_t version() const { return version_; }

  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, glm::vec4, std::less<>>& vectors() const { return vectors_; }
  const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textures() const { return textures_; }

 private:
  std::string shader_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  uint64_t version_ = 0;
};

}  // namespace engine
