#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

// The text materials of one language's font; a slot is an index into
// Materials, the same slots in every language.
struct TextMaterialPresetData {
  std::string LocaleCode;  // "en", "enOld", "default", …
  std::vector<std::shared_ptr<engine::Material>> Materials;
};
