#pragma once
#include <string>

namespace engine {

// A content file read whole, as text or bytes (graph caches, JSON blobs).
struct TextAsset {
  std::string name;  // the key it was loaded by
  std::string text;
  const std::string& bytes() const { return text; }
};

}  // namespace engine
