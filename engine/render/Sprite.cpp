/*
 * Builds sprites from code or JSON; the JSON route records a texture name and leaves the texture
 * pointer null.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::string name, Rect r, std::shared_ptr<Texture> tex) : rect(r), texture(std::move(tex)) {
  SetName(std::move(name));
  // Copied once, so assigning another texture later does not update the name.
  if (texture) textureName = texture->name();
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, float width, float height) {
  return std::make_shared<Sprite>(std::move(name), Rect{0, 0, width, height});
}

std::shared_ptr<Sprite> Sprite::FromJson(const JsonReader& r) {
  auto s = Create(r.Get<std::string>("name"), r.GetOr("width", 100.f), r.GetOr("height", 100.f));
  // The current value is the fallback, which keeps the class default.
  s->pivot = r.GetOr("pivot", s->pivot);
  s->pixelsPerUnit = r.GetOr("pixelsPerUnit", s->pixelsPerUnit);
  s->border = r.GetOr("border", s->border);
  s->textureName = r.GetOr<std::string>("texture", "");
  return s;
}

}  // namespace engine
