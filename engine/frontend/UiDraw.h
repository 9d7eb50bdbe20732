#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/frontend/FrameStats.h"
#include "engine/frontend/GlyphAtlas.h"
#include "engine/frontend/ShaderProgram.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace engine::frontend {

class TextureCache;

// Draws the screen-space canvases over the world, lowest sorting order
// first and, within one order, in hierarchy order (what the pointer
// raycast also uses). Images are coloured or textured quads, filled part
// way where they say so; texts are the engine's own glyph layout drawn with
// FreeType glyphs. Canvas groups fade what is under them. World-space
// canvases are not drawn.
class UiDraw {
 public:
  explicit UiDraw(TextureCache& textures);
  ~UiDraw();
  UiDraw(const UiDraw&) = delete;
  UiDraw& operator=(const UiDraw&) = delete;

  void Draw(int width, int height, FrameStats& stats);

  // Corners of the part of a quad a filled image shows (bottom-left,
  // top-left, top-right, bottom-right in, fractions of the rect out), as
  // triangles. Simple images give the whole rect.
  static std::vector<glm::vec2> FillTriangles(const Image& image);

  const GlyphAtlas& glyphs() const { return glyphs_; }

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  struct Item {
    int order;
    int sequence;
    Graphic* graphic;
  };

  void Collect(GameObject* g, int order, int& sequence);
  void AddImage(const Image& image);
  void AddText(const Text& text);
  // Pushes a triangle list drawn with `texture`; a texture change flushes.
  void Push(unsigned texture, const std::vector<Vertex>& triangles);
  void Flush();

  TextureCache& textures_;
  GlyphAtlas glyphs_;
  // Texts with a font file of their own (the language's font), one atlas per file and face.
  std::map<std::pair<std::string, int>, std::unique_ptr<GlyphAtlas>> fontAtlases_;
  GlyphAtlas& AtlasFor(const Text& text);
  ShaderProgram program_;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  std::vector<Item> items_;
  std::vector<Vertex> batch_;
  unsigned batchTexture_ = 0;
  FrameStats* stats_ = nullptr;
};

}  // namespace engine::frontend
