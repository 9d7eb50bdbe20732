#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

struct SplinePoint {
  glm::vec3 position{0.f};
  glm::vec3 normal{0.f, 1.f, 0.f};  // the "up" carried along the path
  float size = 1.f;
};

// The path at one place: where, which way (forward is the unit tangent),
// its up and the rotation looking along it.
struct SplineSample {
  glm::vec3 position{0.f};
  glm::vec3 forward{0.f, 0.f, 1.f};
  glm::vec3 up{0.f, 1.f, 0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  float size = 1.f;
  double percent = 0.0;
};

enum class SplineType { CatmullRom, Linear };
enum class SplineSpace { World, Local };  // Local: points move with the transform
// What a distance past either end means.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

// A path through control points, open or closed, as a uniform Catmull-Rom
// curve (through every point) or straight segments.
//
// Percent is the curve parameter: 0 is the first point, 1 the last (or the
// first again when closed), and point k sits at k / segments. Distances are
// measured along the curve from the first point, from a table of
// `sampleRate` samples per segment rebuilt whenever the points (or, in local
// space, the transform) change; onRebuild is raised then.
class SplineComputer : public Component {
 public:
  SplineComputer() = default;

  const std::vector<SplinePoint>& points() const { return points_; }
  int pointCount() const { return static_cast<int>(points_.size()); }
  void SetPoints(std::vector<SplinePoint> points);
  void SetPoints(const std::vector<glm::vec3>& positions);
  // Positions in the spline's space; out-of-range indices are ignored.
  SplinePoint GetPoint(int index) const;
  void SetPointPosition(int index, const glm::vec3& position);

  SplineType type() const { return type_; }
  void SetType(SplineType t);
  SplineSpace space() const { return space_; }
  void SetSpace(SplineSpace s);
  bool isClosed() const { return closed_; }
  void Close();
  void Break();
  int sampleRate() const { return sampleRate_; }
  void SetSampleRate(int perSegment);

  // By percent, clamped to [0, 1].
  SplineSample Evaluate(double percent) const;
  glm::vec3 EvaluatePosition(double percent) const;
  // Length along the curve between two percents.
  float CalculateLength(double from = 0.0, double to = 1.0) const;
  // The percent `distance` further along (backward when negative), clamped.
  double Travel(double start, float distance) const;
  double PercentAtDistance(float distance) const;
  float DistanceAtPercent(double percent) const;
  // The closest point of the curve to `point`.
  SplineSample Project(const glm::vec3& point) const;

  // By distance from the first point, with what to do past the ends.
  float length() const { return CalculateLength(); }
  glm::vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  glm::vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  glm::quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  float GetClosestDistanceAlongPath(const glm::vec3& point) const;
  glm::vec3 GetClosestPointOnPath(const glm::vec3& point) const;

  // Raised after the points, type, closing or (local space) transform change.
  Event<> onRebuild;
  Event<>& pathUpdated = onRebuild;

 private:
  struct Entry {
    double percent;
    float distance;
    glm::vec3 position;
  };
  int segmentCount() const;
  glm::vec3 ToWorld(const glm::vec3& p) const;
  glm::vec3 ToWorldDirection(const glm::vec3& d) const;
  // Curve position and derivative in the spline's own space.
  void Local(double percent, glm::vec3& position, glm::vec3& tangent, glm::vec3& normal, float& size) const;
  float WrapDistance(float distance, EndOfPathInstruction end) const;
  const std::vector<Entry>& Table() const;
  void Changed();

  std::vector<SplinePoint> points_;
  SplineType type_ = SplineType::CatmullRom;
  SplineSpace space_ = SplineSpace::World;
  bool closed_ = false;
  int sampleRate_ = 16;

  mutable std::vector<Entry> table_;
  mutable bool tableValid_ = false;
  mutable glm::mat4 tableMatrix_{0.f};
};

}  // namespace engine
