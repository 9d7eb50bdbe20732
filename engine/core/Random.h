#pragma once
#include <cstdint>
#include <type_traits>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The one random generator of the process (main thread only). The same seed
// gives the same sequence on every run and every build: the mapping from the
// generator's bits to values is ours, not the standard library's
// implementation-defined distributions. Until InitState is called it runs
// from a fixed default seed, so even an unseeded run is reproducible.
class Random {
 public:
  static constexpr uint32_t kDefaultSeed = 5489u;

  static void InitState(uint32_t seed);

  // Uniform in [min(a, b), max(a, b)], both ends included.
  static float Range(float a, float b);
  // Uniform in [a, b), b excluded; a when b <= a.
  static int Range(int a, int b);
  // Mixed or double arguments: any floating one picks the float form, as in
  // the language the game came from (Range(0, 2.5f) is a float draw).
  template <class A, class B>
    requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
  static auto Range(A a, B b) {
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
      return Range(static_cast<int>(a), static_cast<int>(b));
    } else {
      return Range(static_cast<float>(a), static_cast<float>(b));
    }
  }
  // Uniform in [0, 1], both ends included.
  static float value();

  // Uniform in the solid unit sphere / disc.
  static glm::vec3 insideUnitSphere();
  static glm::vec2 insideUnitCircle();
  // Uniform on the surface of the unit sphere.
  static glm::vec3 onUnitSphere();
  // Uniformly distributed unit quaternion.
  static glm::quat rotation();
};

}  // namespace engine
