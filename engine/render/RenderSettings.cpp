/*
 * Holds the fog, skybox and ambient settings in one function-local static. Getters read it without
 * side effects, while setters go through Changing(), which registers the shutdown reset before the
 * first write. Reset() assigns a fresh state, which restores the defaults and gives up this
 * class's reference to the skybox.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Application.h"

namespace engine {
namespace {
struct State {
  bool fog = false;
  FogMode mode = FogMode::ExponentialSquared;
  Color color{0.5f, 0.5f, 0.5f, 1.f};
  float density = 0.01f;
  float start = 0.f;
  float end = 300.f;
  std::shared_ptr<Material> skybox;
  Color ambient{0.2f, 0.2f, 0.2f, 1.f};
  // Reset() clears this too, so a later change registers the shutdown callback again.
  bool hooked = false;
};
State& S() {
  // Built on first use, so callers need not care about static initialisation order.
  static State s;
  return s;
}
// Settings live until shutdown; the first change arranges their reset.
State& Changing() {
  auto& s = S();
  if (!s.hooked) {
    s.hooked = true;
    Application::OnShutdown("engine.render.settings", [] { RenderSettings::Reset(); });
  }
  return s;
}
}  // namespace

bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { Changing().fog = on; }
FogMode RenderSettings::fogMode() { return S().mode; }
void RenderSettings::SetFogMode(FogMode m) { Changing().mode = m; }
Color RenderSettings::fogColor() { return S().color; }
void RenderSettings::SetFogColor(Color c) { Changing().color = c; }
float RenderSettings::fogDensity() { return S().density; }
// A negative density is stored as 0.
void RenderSettings::SetFogDensity(float d) { Changing().density = d < 0 ? 0 : d; }
float RenderSettings::fogStartDistance() { return S().start; }
void RenderSettings::SetFogStartDistance(float d) { Changing().start = d; }
float RenderSettings::fogEndDistance() { return S().end; }
void RenderSettings::SetFogEndDistance(float d) { Changing().end = d; }
std::shared_ptr<Material> RenderSettings::skybox() { return S().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> m) { Changing().skybox = std::move(m); }
Color RenderSettings::ambientLight() { return S().ambient; }
void RenderSettings::SetAmbientLight(Color c) { Changing().ambient = c; }

void RenderSettings::Reset() { S() = State{}; }

}  // namespace engine
