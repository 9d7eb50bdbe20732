/*
 * Gives checked, typed access to a parsed JSON tree. The public constructor moves the document
 * into shared ownership, and Child and At hand out readers that point at an inner node and carry a
 * longer path. The As functions test the node's type before converting, and every refusal goes
 * through Fail, which throws. The tree is const once wrapped, so the node pointers stay valid as
 * long as some reader holds it.
 */
#include "engine/core/JsonReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// The article is part of the text because the messages put it straight after "found".
const char* TypeName(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::number_float:
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "a number";
    default: return "an unsupported value";
  }
}
}  // namespace

// node_ is taken from doc_, so doc_ must stay declared before it in the class.
JsonReader::JsonReader(nlohmann::json document, std::string file, std::string path)
    : doc_(std::make_shared<const nlohmann::json>(std::move(document))),
      node_(doc_.get()),
      file_(std::make_shared<const std::string>(std::move(file))),
      path_(std::move(path)) {}

// For children: node must lie inside doc, since doc is what keeps it alive.
JsonReader::JsonReader(std::shared_ptr<const nlohmann::json> doc, const nlohmann::json* node,
                       std::shared_ptr<const std::string> file, std::string path)
    : doc_(std::move(doc)), node_(node), file_(std::move(file)), path_(std::move(path)) {}

// A root reader has an empty path, so its message names the file alone.
void JsonReader::Fail(std::string_view what) const {
  std::string msg = *file_ + ": ";
  if (!path_.empty()) msg += "field '" + path_ + "': ";
  msg += what;
  throw ContentError(msg);
}

const nlohmann::json& JsonReader::ObjectNode() const {
  if (!node_->is_object()) Fail(std::string("expected an object, found ") + TypeName(*node_));
  return *node_;
}

bool JsonReader::IsNull() const { return node_->is_null(); }

// A node that is not an object answers false instead of throwing, so GetOr on it gives the
// default.
bool JsonReader::Has(std::string_view field) const {
  if (!node_->is_object()) return false;
  auto it = node_->find(field);
  return it != node_->end() && !it->is_null();
}

JsonReader JsonReader::Child(std::string_view field) const {
  const auto& obj = ObjectNode();
  std::string childPath = path_.empty() ? std::string(field) : path_ + "." + std::string(field);
  auto it = obj.find(field);
  // The child is made even when the field is absent, so that the error carries the path of the
  // missing field, such as "screen.width", and not its parent's. Its null node is never read: Fail
  // uses only file and path, and throws before the child is returned.
  JsonReader child(doc_, it == obj.end() ? nullptr : &*it, file_, std::move(childPath));
  if (it == obj.end() || it->is_null()) child.Fail("required field is missing");
  return child;
}

std::vector<JsonReader> JsonReader::Array(std::string_view field) const {
  std::vector<JsonReader> out;
  // Only a missing or null field ends here; a field of another type goes on and throws in
  // ExpectArray.
  if (!Has(field)) return out;
  JsonReader arr = Child(field);
  arr.ExpectArray();
  out.reserve(arr.size());
  for (std::size_t i = 0; i < arr.size(); ++i) out.push_back(arr.At(i));
  return out;
}

// The library reports size 1 for a plain number or string, hence the type test.
std::size_t JsonReader::size() const {
  return node_->is_array() || node_->is_object() ? node_->size() : 0;
}

JsonReader JsonReader::At(std::size_t index) const {
  ExpectArray();
  std::string childPath = path_ + "[" + std::to_string(index) + "]";
  // The error is raised on the array itself, with the bad index in the message.
  if (index >= node_->size()) {
    Fail("index " + std::to_string(index) + " is out of range (" + std::to_string(node_->size()) +
         " elements)");
  }
  return JsonReader(doc_, &(*node_)[index], file_, std::move(childPath));
}

void JsonReader::ExpectArray() const {
  if (!node_->is_array()) Fail(std::string("expected an array, found ") + TypeName(*node_));
}

bool JsonReader::AsBool() const {
  if (!node_->is_boolean()) Fail(std::string("expected a boolean, found ") + TypeName(*node_));
  return node_->get<bool>();
}

int JsonReader::AsInt() const {
  // A whole number written as 3.0 is accepted; 3.5 is not.
  if (node_->is_number_unsigned()) {
    // Unsigned has to be tested first, because is_number_integer is true for it too and a value
    // above the int64 range would come out wrong there.
    auto v = node_->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Fail("integer out of range");
    return static_cast<int>(v);
  }
  if (node_->is_number_integer()) {
    auto v = node_->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      Fail("integer out of range");
    return static_cast<int>(v);
  }
  if (node_->is_number_float()) {
    double v = node_->get<double>();
    // NaN fails this test as it never equals itself. Infinity passes it and is stopped by the
    // range check, which must come before the cast because converting an out-of-range double to
    // int is undefined.
    if (std::trunc(v) != v) Fail("expected an integer, found " + node_->dump());
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      Fail("integer out of range");
    return static_cast<int>(v);
  }
  Fail(std::string("expected an integer, found ") + TypeName(*node_));
}

double JsonReader::AsDouble() const {
  if (!node_->is_number()) Fail(std::string("expected a number, found ") + TypeName(*node_));
  return node_->get<double>();
}

float JsonReader::AsFloat() const {
  double v = AsDouble();
  // Checked before narrowing, so 1e39 is an error. Values too small for a float are not refused.
  if (std::abs(v) > std::numeric_limits<float>::max()) Fail("number out of range for a float");
  return static_cast<float>(v);
}

std::string JsonReader::AsString() const {
  if (!node_->is_string()) Fail(std::string("expected a string, found ") + TypeName(*node_));
  return node_->get<std::string>();
}

glm::vec4 JsonReader::AsVector(int n) const {
  static constexpr const char* kNames[] = {"x", "y", "z", "w"};
  glm::vec4 out(0.0f);
  if (node_->is_array()) {
    // An array must have exactly n elements, whereas an object needs its first n names and may
    // hold other members, which are ignored.
    if (static_cast<int>(node_->size()) != n)
      Fail("expected an array of " + std::to_string(n) + " numbers, found " +
           std::to_string(node_->size()) + " elements");
    for (int i = 0; i < n; ++i) out[i] = At(static_cast<std::size_t>(i)).AsFloat();
    return out;
  }
  if (node_->is_object()) {
    for (int i = 0; i < n; ++i) out[i] = Child(kNames[i]).AsFloat();
    return out;
  }
  // Lists the accepted names for the message: n = 3 gives "x, y, z".
  std::string fields;
  for (int i = 0; i < n; ++i) fields += std::string(i ? ", " : "") + kNames[i];
  Fail("expected an array of " + std::to_string(n) + " numbers or an object with " + fields +
       ", found " + TypeName(*node_));
}

glm::quat JsonReader::AsEuler() const {
  // The product acts on a vector from the right, so roll is applied first and yaw last. [0, 90, 0]
  // turns +Z into +X.
  glm::vec3 deg(AsVector(3));
  glm::vec3 rad = glm::radians(deg);
  // Yaw, then pitch, then roll: q = Y * X * Z.
  glm::quat y = glm::angleAxis(rad.y, glm::vec3(0, 1, 0));
  glm::quat x = glm::angleAxis(rad.x, glm::vec3(1, 0, 0));
  glm::quat z = glm::angleAxis(rad.z, glm::vec3(0, 0, 1));
  return y * x * z;
}

}  // namespace engine
