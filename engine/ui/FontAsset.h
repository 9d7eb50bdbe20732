#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {

// A font by name, with its default material (outline, glow…) and metrics
// the text layout uses.
class FontAsset : public Object {
 public:
  explicit FontAsset(std::string name) {
    SetName(std::move(name));
    material = Material::Create(this->name() + " Material", "UI/Text");
  }
  static std::shared_ptr<FontAsset> Create(std::string name) { return std::make_shared<FontAsset>(std::move(name)); }

  std::shared_ptr<Material> material;
  // Advance of one glyph and line height, as fractions of the font size.
  float glyphAdvance = 0.5f;
  float lineHeight = 1.2f;
  // The font file and its face in a collection (.ttc); empty for a font
  // known by name only.
  std::string file;
  int faceIndex = 0;
};

}  // namespace engine
