/*
 * Evaluates a path through control points by percent and converts between percent and distance
 * with a lazily built table of sampled positions. Setters that change the path finish in
 * Changed(), which only marks the table stale; the next distance or projection query rebuilds it
 * through Table(). Evaluation runs separately from the table: Local() works in the spline's own
 * space and its callers convert to world space, so Table() can sample the curve without calling
 * itself. Because the table is a mutable cache, const queries may write to it and may even raise
 * onRebuild.
 */
#include "engine/spline/SplineComputer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtx/spline.hpp>

#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace engine {

// The flag is cleared before the event goes out, so a listener that asks for a length at once gets
// one measured on the new points.
void SplineComputer::Changed() {
  tableValid_ = false;
  onRebuild();
}

void SplineComputer::SetPoints(std::vector<SplinePoint> points) {
  points_ = std::move(points);
  Changed();
}

void SplineComputer::SetPoints(const std::vector<glm::vec3>& positions) {
  std::vector<SplinePoint> pts;
  pts.reserve(positions.size());
  for (auto& p : positions) pts.push_back({p});
  SetPoints(std::move(pts));
}

SplinePoint SplineComputer::GetPoint(int index) const {
  // An index out of range yields a default point: the origin, up along +Y, size 1.
  if (index < 0 || index >= pointCount()) return {};
  return points_[static_cast<size_t>(index)];
}

void SplineComputer::SetPointPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= pointCount()) return;
  points_[static_cast<size_t>(index)].position = position;
  Changed();
}

void SplineComputer::SetType(SplineType t) {
  if (type_ == t) return;
  type_ = t;
  Changed();
}

void SplineComputer::SetSpace(SplineSpace s) {
  if (space_ == s) return;
  space_ = s;
  Changed();
}

void SplineComputer::Close() {
  if (closed_) return;
  closed_ = true;
  Changed();
}

void SplineComputer::Break() {
  if (!closed_) return;
  closed_ = false;
  Changed();
}

void SplineComputer::SetSampleRate(int perSegment) {
  // The lower bound of 1 keeps the sample count in Table() above zero, since it is used there as a
  // divisor.
  sampleRate_ = std::clamp(perSegment, 1, 1000);
  Changed();
}

// Four open points make 3 segments; closed they make 4, the last running from point 3 back to
// point 0. Fewer than two points have none, even when closed.
int SplineComputer::segmentCount() const {
  const int n = pointCount();
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

glm::vec3 SplineComputer::ToWorld(const glm::vec3& p) const {
  return space_ == SplineSpace::Local ? transform()->TransformPoint(p) : p;
}

// The result need not be a unit vector: Evaluate normalizes it and Project looks only at the sign
// of a dot product.
glm::vec3 SplineComputer::ToWorldDirection(const glm::vec3& d) const {
  return space_ == SplineSpace::Local ? transform()->TransformVector(d) : d;
}

void SplineComputer::Local(double percent, glm::vec3& position, glm::vec3& tangent, glm::vec3& normal,
                           float& size) const {
  const int n = pointCount();
  // Set up front because the returns for zero and one point leave without computing a tangent.
  tangent = {0.f, 0.f, 1.f};
  if (n == 0) {
    position = glm::vec3(0.f);
    normal = {0.f, 1.f, 0.f};
    size = 1.f;
    return;
  }
  if (n == 1) {
    position = points_[0].position;
    normal = points_[0].normal;
    size = points_[0].size;
    return;
  }
  const int segs = segmentCount();
  const double t = std::clamp(percent, 0.0, 1.0) * segs;
  // With 5 open points there are 4 segments, so percent 0.6 gives t = 2.4: segment 2, s = 0.4.
  // Percent 1 gives t = 4, which would be a segment past the last, so the minimum keeps segment 3
  // with s = 1.
  const int seg = std::min(static_cast<int>(std::floor(t)), segs - 1);
  const float s = static_cast<float>(t - seg);
  // Control points around the segment; an open end is mirrored.
  auto at = [&](int i) -> glm::vec3 {
    // The remainder of a negative number is negative in C++, hence the second step: for i = -1 and
    // n = 4, -1 becomes 3, the last point.
    if (closed_) return points_[static_cast<size_t>(((i % n) + n) % n)].position;
    // Reflecting the second point through the first makes the curve leave the end along points_[1]
    // - points_[0]. At least two points exist here, as smaller counts have returned already.
    if (i < 0) return 2.f * points_[0].position - points_[1].position;
    if (i >= n) return 2.f * points_[static_cast<size_t>(n - 1)].position - points_[static_cast<size_t>(n - 2)].position;
    return points_[static_cast<size_t>(i)].position;
  };
  const SplinePoint& a = points_[static_cast<size_t>(seg)];
  // The remainder matters only for the closing segment, whose second point is point 0.
  const SplinePoint& b = points_[static_cast<size_t>((seg + 1) % n)];
  const glm::vec3 p0 = at(seg - 1), p1 = at(seg), p2 = at(seg + 1), p3 = at(seg + 2);
  if (type_ == SplineType::Linear) {
    position = p1 + (p2 - p1) * s;
    tangent = p2 - p1;
  } else {
    position = glm::catmullRom(p0, p1, p2, p3, s);
    // The derivative of the Catmull-Rom polynomial with respect to s, so it has to match the curve
    // used for the position. At s = 0 it is half of p2 - p0.
    tangent = 0.5f * ((p2 - p0) + 2.f * s * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) +
                      3.f * s * s * (-p0 + 3.f * p1 - 3.f * p2 + p3));
    // The derivative vanishes where p0 and p2 coincide at s = 0, as on a closed path of two
    // points; the chord still gives a direction.
    if (glm::dot(tangent, tangent) < 1e-12f) tangent = p2 - p1;
  }
  // Blending two unit normals generally shortens them, so Evaluate straightens and normalizes the
  // result.
  normal = a.normal + (b.normal - a.normal) * s;
  size = a.size + (b.size - a.size) * s;
}

SplineSample SplineComputer::Evaluate(double percent) const {
  SplineSample out;
  out.percent = std::clamp(percent, 0.0, 1.0);
  glm::vec3 pos, tangent, normal;
  Local(out.percent, pos, tangent, normal, out.size);
  out.position = ToWorld(pos);
  glm::vec3 f = Normalized(ToWorldDirection(tangent));
  // Coincident points leave no direction at all, and LookRotation needs one.
  if (f == glm::vec3(0.f)) f = {0.f, 0.f, 1.f};
  glm::vec3 up = ToWorldDirection(normal);
  // Subtracting the part of up that lies along f leaves it square to the direction of travel.
  up = Normalized(up - f * glm::dot(up, f));
  // Nothing is left when the normal is parallel to f. World up takes its place, unless f is itself
  // nearly vertical, where +Z is used.
  if (up == glm::vec3(0.f)) up = std::abs(f.y) < 0.99f ? Normalized(glm::vec3(0, 1, 0) - f * f.y) : glm::vec3(0, 0, 1);
  out.forward = f;
  out.up = up;
  out.rotation = LookRotation(f, up);
  return out;
}

glm::vec3 SplineComputer::EvaluatePosition(double percent) const {
  glm::vec3 pos, tangent, normal;
  float size;
  Local(percent, pos, tangent, normal, size);
  return ToWorld(pos);
}

const std::vector<SplineComputer::Entry>& SplineComputer::Table() const {
  if (space_ == SplineSpace::Local) {
    const glm::mat4 m = transform()->localToWorldMatrix();
    // Changed() is not called when the transform moves, so the matrix is compared on each query.
    // It is stored before the event is raised, so a listener that queries the spline finds it
    // equal and does not raise the event again.
    if (m != tableMatrix_) {
      tableMatrix_ = m;
      if (tableValid_) {
        tableValid_ = false;
        onRebuild();
      }
    }
  }
  if (tableValid_) return table_;
  table_.clear();
  const int segs = segmentCount();
  // Three segments at 16 samples each give 48 steps and 49 entries. Without segments the entries
  // all share one position, which makes the length 0.
  const int samples = std::max(segs, 1) * sampleRate_;
  table_.reserve(static_cast<size_t>(samples + 1));
  float distance = 0.f;
  for (int i = 0; i <= samples; ++i) {
    const double p = static_cast<double>(i) / samples;
    const glm::vec3 pos = EvaluatePosition(p);
    // Sums straight legs between samples in world units, so a curve measures slightly short and a
    // higher sample rate brings it closer.
    if (!table_.empty()) distance += glm::length(pos - table_.back().position);
    table_.push_back({p, distance, pos});
  }
  tableValid_ = true;
  return table_;
}

float SplineComputer::DistanceAtPercent(double percent) const {
  const auto& t = Table();
  if (t.size() < 2) return 0.f;
  // Samples are evenly spaced in percent.
  const double x = std::clamp(percent, 0.0, 1.0) * static_cast<double>(t.size() - 1);
  // With 49 entries, percent 0.51 gives x = 24.48: entry 24 and f = 0.48. Capping i at the second
  // to last entry lets percent 1 use the final leg with f = 1.
  const size_t i = std::min(static_cast<size_t>(x), t.size() - 2);
  const float f = static_cast<float>(x - static_cast<double>(i));
  return t[i].distance + (t[i + 1].distance - t[i].distance) * f;
}

double SplineComputer::PercentAtDistance(float distance) const {
  const auto& t = Table();
  if (t.size() < 2 || t.back().distance <= 0.f) return 0.0;
  if (distance <= 0.f) return 0.0;
  if (distance >= t.back().distance) return 1.0;
  // The returns above leave a distance strictly between the first entry's 0 and the last entry's,
  // so the result is neither begin nor end and the entry before it exists. Between entries at
  // distances 4 and 6 with percents 0.2 and 0.3, distance 5 gives 0.25.
  auto it = std::lower_bound(t.begin(), t.end(), distance, [](const Entry& e, float d) { return e.distance < d; });
  const Entry& hi = *it;
  const Entry& lo = *(it - 1);
  const float span = hi.distance - lo.distance;
  const double f = span > 0.f ? (distance - lo.distance) / span : 0.0;
  return lo.percent + (hi.percent - lo.percent) * f;
}

float SplineComputer::CalculateLength(double from, double to) const {
  // The order of the two percents does not matter. On a closed path 0.9 to 0.1 is measured through
  // the middle, not across the seam.
  return std::abs(DistanceAtPercent(to) - DistanceAtPercent(from));
}

double SplineComputer::Travel(double start, float distance) const {
  // Stops at 0 or 1 even on a closed path; wrapping is left to the callers that use WrapDistance.
  return PercentAtDistance(DistanceAtPercent(start) + distance);
}

SplineSample SplineComputer::Project(const glm::vec3& point) const {
  const auto& t = Table();
  if (t.size() < 2) return Evaluate(0.0);
  // Nearest leg of the sample polyline, then a finer search on the curve.
  size_t best = 0;
  float bestD = std::numeric_limits<float>::infinity(), bestF = 0.f;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    const glm::vec3 a = t[i].position, d = t[i + 1].position - t[i].position;
    const float len2 = glm::dot(d, d);
    const float f = len2 > 0.f ? std::clamp(glm::dot(point - a, d) / len2, 0.f, 1.f) : 0.f;
    const glm::vec3 c = a + d * f;
    const float dist = glm::dot(point - c, point - c);
    // Squared distances are enough for comparing, and the strict test keeps the earliest leg on a
    // tie.
    if (dist < bestD) {
      bestD = dist;
      best = i;
      bestF = f;
    }
  }
  const double step = t[1].percent - t[0].percent;
  // The search window reaches one sample step to each side of the nearest polyline point. With a
  // step of 0.01, a leg starting at 0.30 and bestF = 0.4, it runs from 0.294 to 0.314.
  double lo = std::max(0.0, t[best].percent + (bestF - 1.0) * step);
  double hi = std::min(1.0, t[best].percent + (bestF + 1.0) * step);
  // The closest point is where the offset to it is square to the tangent:
  // bisect on the sign of their dot product.
  auto slope = [&](double p) {
    glm::vec3 pos, tangent, normal;
    float size;
    Local(p, pos, tangent, normal, size);
    return glm::dot(ToWorld(pos) - point, ToWorldDirection(tangent));
  };
  // A slope that is already positive at the low end means the curve is moving away from the point,
  // as when the point lies behind an open start. The next line handles the mirrored case at the
  // high end.
  if (slope(lo) >= 0.f) return Evaluate(lo);
  if (slope(hi) <= 0.f) return Evaluate(hi);
  for (int i = 0; i < 50; ++i) {
    const double mid = (lo + hi) * 0.5;
    (slope(mid) < 0.f ? lo : hi) = mid;
  }
  return Evaluate((lo + hi) * 0.5);
}

float SplineComputer::WrapDistance(float distance, EndOfPathInstruction end) const {
  const float len = length();
  if (len <= 0.f) return 0.f;
  switch (end) {
    case EndOfPathInstruction::Loop: {
      // fmod keeps the sign of the distance: on a length of 10, -3 stays -3 and becomes 7. Exactly
      // 10 gives 0, the first point.
      float d = std::fmod(distance, len);
      return d < 0.f ? d + len : d;
    }
    case EndOfPathInstruction::Reverse: {
      // One period is there and back. On a length of 10, 13 folds to 7, and -3 becomes 17 and then
      // 3.
      float d = std::fmod(distance, 2.f * len);
      if (d < 0.f) d += 2.f * len;
      return d <= len ? d : 2.f * len - d;
    }
    case EndOfPathInstruction::Stop: break;
  }
  return std::clamp(distance, 0.f, len);
}

glm::vec3 SplineComputer::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  return EvaluatePosition(PercentAtDistance(WrapDistance(distance, end)));
}

glm::vec3 SplineComputer::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  return Evaluate(PercentAtDistance(WrapDistance(distance, end))).forward;
}

glm::quat SplineComputer::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
  return Evaluate(PercentAtDistance(WrapDistance(distance, end))).rotation;
}

float SplineComputer::GetClosestDistanceAlongPath(const glm::vec3& point) const {
  return DistanceAtPercent(Project(point).percent);
}

glm::vec3 SplineComputer::GetClosestPointOnPath(const glm::vec3& point) const { return Project(point).position; }

}  // namespace engine
