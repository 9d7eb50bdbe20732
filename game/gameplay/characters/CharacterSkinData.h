#pragma once
#include <string>

namespace Kvh::CharacterBundles {

// One character skin of a bundle: the character's index as decimal text and
// the template key of its model.
//
// JSON (inside a bundle's "characterSkins"): {"name": "7", "model": "<template key>"}
struct CharacterSkinData {
  std::string name;
  std::string model;
};

}  // namespace Kvh::CharacterBundles
