/*
 * Draws the screen-space canvases as textured, coloured triangles. Draw collects the active
 * graphics of each root canvas, sorts them back to front and has AddImage or AddText turn each
 * into triangles in screen pixels. Push gathers these into a batch that lasts as long as the
 * texture stays the same, and Flush sends the batch to GL. The batch and the stats pointer are
 * shared between these steps, so they belong inside one Draw call.
 */
#include "engine/frontend/UiDraw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/TextureCache.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::frontend {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Images and glyphs share this shader; with the white texture the product is the vertex colour
// alone.
const char* kFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = v_color * texture(u_texture, v_uv); }
)";

constexpr float kPi = 3.14159265358979f;
constexpr int kRadialSteps = 32;

}  // namespace

// The vertex array records the buffer bound at each glVertexAttribPointer call, so the buffer must
// be bound first; Flush then needs the array alone to restore the layout.
UiDraw::UiDraw(TextureCache& textures) : textures_(textures), program_("ui", kVertex, kFragment) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

UiDraw::~UiDraw() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
}

// Returns the filled part as triangles in the unit square, with (0, 0) at the bottom left.
// AddImage uses each point for both position and texture coordinate, so a partial fill crops the
// picture instead of squeezing it.
std::vector<glm::vec2> UiDraw::FillTriangles(const Image& image) {
  const float f = image.fillAmount();
  auto rect = [](glm::vec2 lo, glm::vec2 hi) {
    return std::vector<glm::vec2>{lo, {lo.x, hi.y}, hi, lo, hi, {hi.x, lo.y}};
  };
  if (image.type != ImageType::Filled) return rect({0.f, 0.f}, {1.f, 1.f});
  if (f <= 0.f) return {};
  switch (image.fillMethod) {
    // Origin 0 is the left or bottom edge, 1 the right or top.
    case FillMethod::Horizontal:
      // At f = 0.25, origin 1 covers x from 0.75 to 1 and origin 0 covers x from 0 to 0.25.
      return image.fillOrigin == 1 ? rect({1.f - f, 0.f}, {1.f, 1.f}) : rect({0.f, 0.f}, {f, 1.f});
    case FillMethod::Vertical:
      return image.fillOrigin == 1 ? rect({0.f, 1.f - f}, {1.f, 1.f}) : rect({0.f, 0.f}, {1.f, f});
    default:
      break;
  }
  // Radial fills sweep from the origin's edge about the centre (Radial360:
  // origin 0 bottom, 1 right, 2 top, 3 left); the sweep reaches the rect's
  // edge, not a circle.
  const float start = (-90.f + 90.f * static_cast<float>(image.fillOrigin % 4)) * kPi / 180.f;
  // The full sweep is a quarter, half or whole turn, scaled by the amount: Radial180 at f = 0.5
  // sweeps π / 2.
  const float span = (image.fillMethod == FillMethod::Radial90    ? 0.5f
                      : image.fillMethod == FillMethod::Radial180 ? 1.f
                                                                  : 2.f) *
                     kPi * f;
  // Angles grow counter-clockwise because y points up, so a clockwise fill counts down.
  const float dir = image.fillClockwise ? -1.f : 1.f;
  // Stretches the direction until its larger component is 0.5, which lands on the square's border:
  // 45° gives d = (0.707, 0.707), k = 0.707 and the corner (1, 1).
  auto edge = [](float a) {
    const glm::vec2 d{std::cos(a), std::sin(a)};
    const float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * k;
  };
  std::vector<glm::vec2> out;
  // Keeps the angle per triangle about even: f = 0.25 takes 8 steps, and a tiny amount still gets
  // one.
  const int steps = std::max(1, static_cast<int>(std::ceil(kRadialSteps * f)));
  for (int i = 0; i < steps; ++i) {
    const float a0 = start + dir * span * static_cast<float>(i) / static_cast<float>(steps);
    const float a1 = start + dir * span * static_cast<float>(i + 1) / static_cast<float>(steps);
    out.insert(out.end(), {glm::vec2(0.5f), edge(a0), edge(a1)});
  }
  return out;
}

void UiDraw::Draw(int width, int height, FrameStats& stats) {
  stats_ = &stats;
  items_.clear();
  int sequence = 0;
  for (Canvas* c : Canvas::activeCanvases()) {
    // Nested canvases are skipped here because Collect reaches them through their root; taking
    // them twice would draw their graphics twice.
    if (!c->isRootCanvas() || c->renderMode == RenderMode::WorldSpace) continue;
    Collect(c->gameObject(), c->sortingOrder, sequence);
  }
  // The sequence runs on across canvases, so graphics of equal order keep hierarchy order, with
  // children over their parents.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });

  glViewport(0, 0, width, height);
  // Without a depth test the draw order alone decides what lies on top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up in the framebuffer: 0.5 over 0.5 leaves
  // 0.75, where the colour factors would leave 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  // UI world units are screen pixels from the bottom-left corner.
  const glm::mat4 projection = glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1.f, 1.f);
  glUniformMatrix4fv(program_.Uniform("u_projection"), 1, GL_FALSE, glm::value_ptr(projection));
  glUniform1i(program_.Uniform("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  for (const Item& it : items_) {
    if (auto* image = dynamic_cast<Image*>(it.graphic))
      AddImage(*image);
    else if (auto* text = dynamic_cast<Text*>(it.graphic))
      AddText(*text);
  }
  // The last batch is still waiting; it must go out while blending is on and stats_ is set.
  Flush();
  glDisable(GL_BLEND);
  stats_ = nullptr;
}

// Walks depth first, parent before children. An inactive object ends its whole branch. The order
// is passed by value, so an overriding canvas changes it for its own subtree and not for its
// siblings.
void UiDraw::Collect(GameObject* g, int order, int& sequence) {
  if (!g->activeInHierarchy()) return;
  if (auto* c = g->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) order = c->sortingOrder;
  for (Graphic* gr : g->GetComponents<Graphic>()) {
    ++sequence;
    if (gr->isActiveAndEnabled()) items_.push_back({order, sequence, gr});
  }
  for (Transform* child : g->transform()->children()) Collect(child->gameObject(), order, sequence);
}

void UiDraw::AddImage(const Image& image) {
  const float alpha = image.effectiveAlpha();
  if (alpha <= 0.f) return;
  const auto corners = image.rectTransform()->GetWorldCorners();  // bl, tl, tr, br
  // Three corners are enough to span the rect as a parallelogram, so rotation and scale carry
  // through.
  const glm::vec2 bl{corners[0]}, tl{corners[1]}, br{corners[3]};
  unsigned tex = 0;
  glm::vec2 uvLo{0.f}, uvHi{1.f};
  if (image.sprite && image.sprite->texture) {
    tex = textures_.Get(image.sprite->texture.get());
    const auto& t = *image.sprite->texture;
    // When this fails, the coordinates stay at the full 0 to 1 range and the white texture stands
    // in, giving a plain coloured shape.
    if (tex && t.width() > 0 && t.height() > 0) {
      const Rect& r = image.sprite->rect;
      const glm::vec2 size{static_cast<float>(t.width()), static_cast<float>(t.height())};
      // The sprite's rect is in texture pixels: x = 32 and width 32 in a texture 128 wide give u
      // from 0.25 to 0.5.
      uvLo = glm::vec2(r.x, r.y) / size;
      uvHi = glm::vec2(r.x + r.width, r.y + r.height) / size;
    }
  }
  const glm::vec4 colour{image.color.r, image.color.g, image.color.b, alpha};
  std::vector<Vertex> tris;
  for (const glm::vec2& f : FillTriangles(image))
    tris.push_back({bl + (br - bl) * f.x + (tl - bl) * f.y, uvLo + (uvHi - uvLo) * f, colour});
  Push(tex ? tex : textures_.white(), tris);
}

// Text without a font file shares glyphs_; otherwise an atlas is built on first use for each file
// and face pair and then reused.
GlyphAtlas& UiDraw::AtlasFor(const Text& text) {
  if (!text.font || text.font->file.empty()) return glyphs_;
  auto& atlas = fontAtlases_[{text.font->file, text.font->faceIndex}];
  if (!atlas) atlas = std::make_unique<GlyphAtlas>(text.font->file, text.font->faceIndex);
  return *atlas;
}

void UiDraw::AddText(const Text& text) {
  GlyphAtlas& glyphs = AtlasFor(text);
  if (!glyphs.hasFont()) return;
  const float group = CanvasGroup::GroupAlpha(text.gameObject());
  if (group <= 0.f) return;
  const glm::mat4 toWorld = text.transform()->localToWorldMatrix();
  std::vector<Vertex> tris;
  for (const Text::CharacterInfo& ci : text.CharacterLayout()) {
    const GlyphAtlas::Glyph& g = glyphs.Get(ci.character);
    // Glyphs without width, such as a space, need no quad; the layout has already placed the
    // characters around them.
    if (!g.valid || g.width <= 0.f) continue;
    const float em = text.fontSize * ci.scale;
    // Scales the atlas's glyph measures to the text's size: with em equal to kPixelSize, k is 1.
    const float k = em / static_cast<float>(GlyphAtlas::kPixelSize);
    // The layout gives each glyph's cell centre on the line's middle; the
    // baseline sits a little under it.
    const float x0 = -g.advance * k * 0.5f + g.bearingX * k;
    // The baseline lies 0.3 em below the cell centre, so at em = 40 it is at y = -12 and the
    // bearing counts up from there.
    const float top = -em * 0.3f + g.bearingY * k;
    const glm::vec2 local[4] = {{x0, top - g.height * k}, {x0, top}, {x0 + g.width * k, top},
                                {x0 + g.width * k, top - g.height * k}};
    // v0 goes with the top edge and v1 with the bottom, the reverse of the image quads.
    const glm::vec2 uv[4] = {{g.u0, g.v1}, {g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}};
    const float rad = glm::radians(ci.rotation);
    const float cs = std::cos(rad), sn = std::sin(rad);
    const glm::vec4 colour{ci.color.r, ci.color.g, ci.color.b, ci.color.a * group};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      // Turns the corner about the cell centre before moving it into place, so each character
      // spins on the spot.
      const glm::vec2 p = ci.position + glm::vec2(local[i].x * cs - local[i].y * sn, local[i].x * sn + local[i].y * cs);
      v[i] = {glm::vec2(toWorld * glm::vec4(p, 0.f, 1.f)), uv[i], colour};
    }
    tris.insert(tris.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
  }
  Push(glyphs.texture(), tris);
}

// Empty lists return before the texture is compared, so a graphic with nothing to show does not
// split the batch.
void UiDraw::Push(unsigned texture, const std::vector<Vertex>& triangles) {
  if (triangles.empty()) return;
  // Flush binds batchTexture_, so the waiting triangles must go out before it changes.
  if (texture != batchTexture_) Flush();
  batchTexture_ = texture;
  batch_.insert(batch_.end(), triangles.begin(), triangles.end());
  // Counts six vertices as one quad; a radial fill of 8 triangles has 24 vertices and counts as 4.
  if (stats_) stats_->uiQuads += static_cast<int>(triangles.size() / 6);
}

void UiDraw::Flush() {
  if (batch_.empty()) return;
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Gives the buffer a fresh store each time, so batches already submitted keep their own data.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  glBindVertexArray(0);
  if (stats_) ++stats_->drawCalls;
  batch_.clear();
}

}  // namespace engine::frontend
