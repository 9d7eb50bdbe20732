#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

// A content or settings file that cannot be used. The message always names the
// file and, when it is about one value, the field path:
//   content/resources/ArenaData/3.json: field 'runners[2].color': expected a number
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Read-only view of one JSON node that remembers the file it came from and the
// path of the node inside it, so every error names both. Children share the
// parsed document, so a reader stays valid when kept.
//
// Supported value types: bool, int, float, double, std::string, glm::vec2/3/4
// (an array of 2/3/4 numbers or an object {"x","y","z","w"}), glm::quat (euler
// degrees [x, y, z] applied as Y * X * Z), and std::vector of any of these.
// A null value counts as missing.
class JsonReader {
 public:
  // Wraps a whole document; `path` names the node when it is not the root.
  JsonReader(nlohmann::json document, std::string file, std::string path = {});

  // Required field: throws ContentError when missing or of the wrong type.
  template <class T>
  T Get(std::string_view field) const {
    return Child(field).As<T>();
  }
  // Optional field: missing (or null) gives `def`; a wrong type still throws.
  template <class T>
  T GetOr(std::string_view field, T def) const {
    if (!Has(field)) return def;
    return Child(field).As<T>();
  }
  bool Has(std::string_view field) const;
  // The named field of this object; throws when this is not an object or the
  // field is missing.
  JsonReader Child(std::string_view field) const;
  // Elements of an array field; a missing field gives an empty list.
  std::vector<JsonReader> Array(std::string_view field) const;
  // Number of elements (array) or members (object); 0 for anything else.
  std::size_t size() const;
  // Element of this array; throws when this is not an array or out of range.
  JsonReader At(std::size_t index) const;

  // This node converted to T; throws ContentError on a wrong type.
  template <class T>
  T As() const;

  bool IsNull() const;
  const nlohmann::json& Node() const { return *node_; }
  const std::string& File() const { return *file_; }
  const std::string& Path() const { return path_; }

  // Throws a ContentError about this node; assets use it for their own checks
  // (an unknown enum name, a value out of range).
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  JsonReader(std::shared_ptr<const nlohmann::json> doc, const nlohmann::json* node,
             std::shared_ptr<const std::string> file, std::string path);

  const nlohmann::json& ObjectNode() const;

  bool AsBool() const;
  int AsInt() const;
  double AsDouble() const;
  float AsFloat() const;
  std::string AsString() const;
  glm::vec4 AsVector(int n) const;  // n in 2..4; unused components are 0
  glm::quat AsEuler() const;
  void ExpectArray() const;

  std::shared_ptr<const nlohmann::json> doc_;
  const nlohmann::json* node_;
  std::shared_ptr<const std::string> file_;
  std::string path_;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
T JsonReader::As() const {
  if constexpr (std::is_same_v<T, bool>) {
    return AsBool();
  } else if constexpr (std::is_same_v<T, int>) {
    return AsInt();
  } else if constexpr (std::is_same_v<T, float>) {
    return AsFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    return AsDouble();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return AsString();
  } else if constexpr (std::is_same_v<T, glm::vec2>) {
    return glm::vec2(AsVector(2));
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    return glm::vec3(AsVector(3));
  } else if constexpr (std::is_same_v<T, glm::vec4>) {
    return AsVector(4);
  } else if constexpr (std::is_same_v<T, glm::quat>) {
    return AsEuler();
  } else if constexpr (detail::IsVector<T>::value) {
    ExpectArray();
    T out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) out.push_back(At(i).template As<typename T::value_type>());
    return out;
  } else {
    static_assert(sizeof(T) == 0, "JsonReader: unsupported value type");
  }
}

}  // namespace engine
