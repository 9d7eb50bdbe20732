/*
 * Stores a material's properties in one map per kind and counts changes in version_. Setters by id
 * turn the id into a name and end in the setters by name, so both forms reach the same entry.
 * FromJson and Clone build a new material through Create and then fill it.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/render/Shader.h"

namespace engine {
namespace {
// The result is a copy, and its type V comes from the default passed in. The maps' transparent
// comparison lets find take the string_view without building a string.
template <class Map, class V>
V Lookup(const Map& m, std::string_view key, V def) {
  auto it = m.find(key);
  return it == m.end() ? def : it->second;
}
}  // namespace

Material::Material(std::string name, std::string shader) : shader_(std::move(shader)) { SetName(std::move(name)); }

std::shared_ptr<Material> Material::Create(std::string name, std::string shader) {
  return std::make_shared<Material>(std::move(name), std::move(shader));
}

std::shared_ptr<Material> Material::FromJson(const JsonReader& r) {
  // A name is required, while the shader falls back to "Lit".
  auto m = Create(r.Get<std::string>("name"), r.GetOr<std::string>("shader", "Lit"));
  if (r.Has("colors")) {
    const JsonReader colors = r.Child("colors");
    for (auto& [key, value] : colors.Node().items()) {
      const JsonReader v = colors.Child(key);
      if (value.is_string()) {
        auto c = Color::FromHex(value.get<std::string>());
        // The dereference in the next step relies on Fail not returning.
        if (!c) v.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        m->SetColor(key, *c);
      } else {
        // A value that is not a string is read as four components.
        m->SetColor(key, Color(v.As<glm::vec4>()));
      }
    }
  }
  if (r.Has("floats")) {
    const JsonReader floats = r.Child("floats");
    for (auto& [key, value] : floats.Node().items()) m->SetFloat(key, floats.Get<float>(key));
  }
  if (r.Has("vectors")) {
    const JsonReader vectors = r.Child("vectors");
    for (auto& [key, value] : vectors.Node().items()) m->SetVector(key, vectors.Get<glm::vec4>(key));
  }
  for (auto& k : r.GetOr("keywords", std::vector<std::string>{})) m->EnableKeyword(k);
  // The current value serves as the fallback, so a missing entry keeps the member's default.
  m->renderQueue = r.GetOr("renderQueue", m->renderQueue);
  return m;
}

std::shared_ptr<Material> Material::Clone() const {
  auto m = Create(name() + " (Instance)", shader_);
  // This copies neither renderQueue nor enableInstancing, hence the two assignments after it.
  // Textures are copied as shared pointers, so the clone refers to the same texture objects. The
  // clone counts its own version from 0 and does not take over the source's.
  m->CopyPropertiesFromMaterial(*this);
  m->renderQueue = renderQueue;
  m->enableInstancing = enableInstancing;
  return m;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  // Copying from itself changes nothing, so the version stays as it is.
  if (&other == this) return;
  colors_ = other.colors_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
  ++version_;
}

void Material::SetShader(std::string shader) {
  shader_ = std::move(shader);
  ++version_;
}

// The fallback differs from GetColor: without "_BaseColor" this gives white, while
// GetColor("_BaseColor") gives Color().
Color Material::color() const { return Lookup(colors_, kBaseColor, Color::white()); }

void Material::SetColor(std::string_view property, Color c) {
  // Searching first means a string is built only for a new property; an existing one is
  // overwritten in place. The version rises even if the new value equals the old one.
  auto it = colors_.find(property);
  if (it == colors_.end())
    colors_.emplace(std::string(property), c);
  else
    it->second = c;
  ++version_;
}
Color Material::GetColor(std::string_view property) const { return Lookup(colors_, property, Color()); }

void Material::SetFloat(std::string_view property, float v) {
  auto it = floats_.find(property);
  if (it == floats_.end())
    floats_.emplace(std::string(property), v);
  else
    it->second = v;
  ++version_;
}
float Material::GetFloat(std::string_view property) const { return Lookup(floats_, property, 0.f); }

void Material::SetVector(std::string_view property, glm::vec4 v) {
  auto it = vectors_.find(property);
  if (it == vectors_.end())
    vectors_.emplace(std::string(property), v);
  else
    it->second = v;
  ++version_;
}
glm::vec4 Material::GetVector(std::string_view property) const { return Lookup(vectors_, property, glm::vec4(0.f)); }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
  // A null texture is stored as an entry too, so HasProperty then reports true although GetTexture
  // returns null.
  textures_[std::string(property)] = std::move(t);
  ++version_;
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  return Lookup(textures_, property, std::shared_ptr<Texture>());
}

void Material::SetColor(int id, Color c) { SetColor(Shader::PropertyName(id), c); }
Color Material::GetColor(int id) const { return GetColor(Shader::PropertyName(id)); }
void Material::SetFloat(int id, float v) { SetFloat(Shader::PropertyName(id), v); }
float Material::GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }

bool Material::HasProperty(std::string_view p) const {
  // The maps are separate, so one name can hold a float and a colour at once; setting one kind
  // does not remove the other.
  return colors_.count(p) || floats_.count(p) || vectors_.count(p) || textures_.count(p);
}
bool Material::HasProperty(int id) const { return HasProperty(Shader::PropertyName(id)); }

void Material::EnableKeyword(std::string_view keyword) {
  // emplace reports whether the keyword was new. Enabling it twice raises the version once, unlike
  // the property setters.
  if (keywords_.emplace(keyword).second) ++version_;
}
void Material::DisableKeyword(std::string_view keyword) {
  auto it = keywords_.find(keyword);
  if (it == keywords_.end()) return;
  // Erasing by the iterator already found avoids building a string from the view.
  keywords_.erase(it);
  ++version_;
}
bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(keyword) > 0; }

}  // namespace engine
