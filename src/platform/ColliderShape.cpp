/*
 * Answers bounds, overlap and ray queries for boxes, spheres and capsules. Round shapes reduce to
 * a point or segment, so their overlaps compare a squared distance with the squared sum of radii
 * and need no square root. Two boxes go through a separating-axis test instead, and rays are
 * clipped against slabs or solved as quadratics. The helpers rely on unit box axes at right angles
 * and on non-negative half extents.
 */
#include "platform/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace platform {

namespace {

// At or near this size a squared length, determinant or direction component counts as zero, which
// keeps the divisions below from blowing up.
constexpr float kParallel = 1e-12f;

// Clamps the offset along each box axis, so a point inside comes back unchanged. With half extents
// of 1, an offset of (3, 0.5, 0) becomes (1, 0.5, 0), a squared distance of 4.
glm::vec3 ClosestPointOnBox(const ColliderShape& box, const glm::vec3& point) {
  const glm::vec3 offset = point - box.center;
  glm::vec3 closest = box.center;
  for (int k = 0; k < 3; ++k)
    closest += box.axes[k] * std::clamp(glm::dot(offset, box.axes[k]), -box.halfExtents[k], box.halfExtents[k]);
  return closest;
}

float SquaredDistancePointBox(const ColliderShape& box, const glm::vec3& point) {
  const glm::vec3 d = point - ClosestPointOnBox(box, point);
  return glm::dot(d, d);
}

float SquaredDistancePointSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // The clamp holds the projection between the ends; a segment of no length uses `a` rather than
  // dividing by zero.
  const float t = length2 > kParallel ? std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  const glm::vec3 d = point - (a + ab * t);
  return glm::dot(d, d);
}

// Closest points of two segments p1-q1 and p2-q2, after Ericson, Real-Time Collision Detection 5.1.9.
float SquaredDistanceSegments(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2) {
  const glm::vec3 d1 = q1 - p1;
  const glm::vec3 d2 = q2 - p2;
  const glm::vec3 r = p1 - p2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  // Segments that have shrunk to points are handled first, because the general case divides by
  // both squared lengths.
  if (a <= kParallel && e <= kParallel) {
    return glm::dot(r, r);
  } else if (a <= kParallel) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kParallel) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denominator = a * e - b * b;
      // The denominator vanishes for parallel segments, where many pairs are equally close;
      // starting from s = 0 is enough, as t and the clamps below settle the rest.
      s = denominator > kParallel ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // When t leaves the segment it is pinned to that end and s is solved again for it. For
      // (0,0,0)-(4,0,0) against (1,1,0)-(2,2,0), t comes out as -1, so t = 0 and s = 4/16 = 0.25,
      // giving a squared distance of 1.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const glm::vec3 d = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(d, d);
}

// Slab test in the box's own frame: the entry and exit parameters of the line origin + t·direction.
bool ClipToBox(const ColliderShape& box, const glm::vec3& origin, const glm::vec3& direction, float& enter,
               float& leave, int& enterAxis) {
  // The interval starts as the whole line and each slab narrows it. Parameters may be negative, so
  // callers must apply their own limits.
  enter = -std::numeric_limits<float>::infinity();
  leave = std::numeric_limits<float>::infinity();
  enterAxis = -1;
  const glm::vec3 offset = origin - box.center;
  for (int k = 0; k < 3; ++k) {
    const float o = glm::dot(offset, box.axes[k]);
    const float d = glm::dot(direction, box.axes[k]);
    const float e = box.halfExtents[k];
    // A line parallel to this pair of faces never crosses them: it either stays between them or
    // misses the box.
    if (std::abs(d) < kParallel) {
      if (o < -e || o > e) return false;
      continue;
    }
    float t0 = (-e - o) / d;
    float t1 = (e - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    // The last slab entered decides the face that is hit. From x = -3 along +x, a half extent of 1
    // gives enter = 2 and leave = 4.
    if (t0 > enter) {
      enter = t0;
      enterAxis = k;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

// Exact only up to `reach`: a result at or below it may be any value at or below it.
float SquaredDistanceSegmentBox(const glm::vec3& a, const glm::vec3& b, const ColliderShape& box, float reach2) {
  // Testing the ends first is cheap and often settles the answer; it also covers a sphere, whose
  // segment is a point.
  const float ends = std::min(SquaredDistancePointBox(box, a), SquaredDistancePointBox(box, b));
  if (ends <= reach2 || a == b) return ends;
  float enter, leave;
  int axis;
  // The direction is b - a, not a unit vector, so parameters 0 to 1 span exactly the segment.
  if (ClipToBox(box, a, b - a, enter, leave, axis) && enter <= 1.0f && leave >= 0.0f) return 0.0f;
  // Apart: the closest pair joins an end of the segment to the box, or the segment to an edge of the box.
  float best = ends;
  // Four parallel edges for each axis, twelve in all; u and v lead from the box's centre to the
  // middle of an edge.
  for (int k = 0; k < 3; ++k) {
    const glm::vec3 along = box.axes[k] * box.halfExtents[k];
    const glm::vec3 u = box.axes[(k + 1) % 3] * box.halfExtents[(k + 1) % 3];
    const glm::vec3 v = box.axes[(k + 2) % 3] * box.halfExtents[(k + 2) % 3];
    for (float su : {-1.0f, 1.0f})
      for (float sv : {-1.0f, 1.0f}) {
        const glm::vec3 middle = box.center + u * su + v * sv;
        best = std::min(best, SquaredDistanceSegments(a, b, middle - along, middle + along));
      }
  }
  return best;
}

// Separating-axis test of two oriented boxes, after Ericson 4.4.1.
bool BoxesOverlap(const ColliderShape& p, const ColliderShape& q) {
  constexpr float kEpsilon = 1e-6f;
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(p.axes[i], q.axes[j]);
      // For nearly parallel edges the cross product is close to zero and both sides of the test
      // shrink to rounding noise; the epsilon keeps that from passing as a gap.
      absR[i][j] = std::abs(r[i][j]) + kEpsilon;
    }
  const glm::vec3 offset = q.center - p.center;
  const float t[3] = {glm::dot(offset, p.axes[0]), glm::dot(offset, p.axes[1]), glm::dot(offset, p.axes[2])};
  const glm::vec3& ea = p.halfExtents;
  const glm::vec3& eb = q.halfExtents;
  // Face axes of p: a gap shows when the centres lie further apart than both projected half sizes.
  // Aligned boxes of half size 1 with centres 2.5 apart give 2.5 > 1 + 1.
  for (int i = 0; i < 3; ++i)
    if (std::abs(t[i]) > ea[i] + eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2]) return false;
  for (int j = 0; j < 3; ++j)
    if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) >
        ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j] + eb[j])
      return false;
  // The nine cross products of an axis of p with one of q catch boxes separated only edge to edge.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// The direction must be of unit length, as the quadratic drops its leading coefficient. From 5
// units away, aimed at the centre of a sphere of radius 1, b = -5 and c = 24, so the distance is 5
// - 1 = 4.
bool RaySphere(const Ray& ray, const glm::vec3& center, float radius, float& distance, glm::vec3& normal) {
  const glm::vec3 m = ray.origin - center;
  const float c = glm::dot(m, m) - radius * radius;
  const float b = glm::dot(m, ray.direction);
  // Rejects a start inside, and a start outside that is heading away.
  if (c < 0.0f || (c > 0.0f && b > 0.0f)) return false;
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return false;
  distance = std::max(0.0f, -b - std::sqrt(discriminant));
  normal = glm::normalize(ray.At(distance) - center);
  return true;
}

}  // namespace

ColliderShape ColliderShape::Box(const glm::vec3& center, const glm::vec3 (&axes)[3], const glm::vec3& halfExtents) {
  ColliderShape shape;
  shape.kind = Kind::BOX;
  shape.center = center;
  for (int k = 0; k < 3; ++k) shape.axes[k] = axes[k];
  shape.halfExtents = halfExtents;
  return shape;
}

ColliderShape ColliderShape::Sphere(const glm::vec3& center, float radius) {
  ColliderShape shape;
  shape.kind = Kind::SPHERE;
  // Setting both ends to the centre lets the capsule formulas serve spheres too, and `Overlaps`
  // recognises a sphere by a == b.
  shape.center = shape.a = shape.b = center;
  shape.radius = radius;
  return shape;
}

ColliderShape ColliderShape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
  ColliderShape shape;
  shape.kind = Kind::CAPSULE;
  shape.center = (a + b) * 0.5f;
  shape.a = a;
  shape.b = b;
  shape.radius = radius;
  return shape;
}

Bounds ColliderShape::WorldBounds() const {
  if (kind == Kind::BOX) {
    glm::vec3 reach(0.0f);
    // Sums how far each half axis reaches along the world axes: a box of half size 1 turned 45
    // degrees about z reaches about 1.41 in x and y.
    for (int k = 0; k < 3; ++k) reach += glm::abs(axes[k]) * halfExtents[k];
    return {center - reach, center + reach};
  }
  return {glm::min(a, b) - radius, glm::max(a, b) + radius};
}

bool ColliderShape::OverlapsSphere(const glm::vec3& sphereCenter, float sphereRadius) const {
  if (kind == Kind::BOX) return SquaredDistancePointBox(*this, sphereCenter) <= sphereRadius * sphereRadius;
  const float reach = radius + sphereRadius;
  return SquaredDistancePointSegment(sphereCenter, a, b) <= reach * reach;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  const bool box = kind == Kind::BOX;
  const bool otherBox = other.kind == Kind::BOX;
  if (box && otherBox) return BoxesOverlap(*this, other);
  // Swaps the roles so that below this point only `other` can be a box; the call recurses once at
  // most.
  if (box) return other.Overlaps(*this);
  // A sphere is a capsule whose segment is a point.
  const float reach = otherBox ? radius : radius + other.radius;
  const float reach2 = reach * reach;
  if (otherBox) return SquaredDistanceSegmentBox(a, b, other, reach2) <= reach2;
  return (a == b ? SquaredDistancePointSegment(a, other.a, other.b)
                 : SquaredDistanceSegments(a, b, other.a, other.b)) <= reach2;
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const {
  bool hit = false;
  // Keeps the nearest entry within range, and leaves the outputs untouched until there is one.
  const auto take = [&](float t, const glm::vec3& n) {
    if (t < 0.0f || t > maxDistance || (hit && t >= distance)) return;
    hit = true;
    distance = t;
    normal = n;
  };
  switch (kind) {
    case Kind::BOX: {
      float enter, leave;
      int axis;
      if (!ClipToBox(*this, ray.origin, ray.direction, enter, leave, axis) || axis < 0) return false;
      // The normal points against the ray, out of the face it enters. For a start inside, `enter`
      // is negative and `take` drops it.
      const float side = glm::dot(ray.direction, axes[axis]) > 0.0f ? -1.0f : 1.0f;
      take(enter, axes[axis] * side);
      return hit;
    }
    case Kind::SPHERE: {
      float t;
      glm::vec3 n;
      if (RaySphere(ray, a, radius, t, n)) take(t, n);
      return hit;
    }
    case Kind::CAPSULE: {
      // Must come before the parts are tried: a ray starting in the middle of the capsule could
      // otherwise enter an end sphere from within and report a hit.
      if (SquaredDistancePointSegment(ray.origin, a, b) < radius * radius) return false;
      // The capsule is the union of its side and its two end spheres: the nearest entry wins.
      float t;
      glm::vec3 n;
      if (RaySphere(ray, a, radius, t, n)) take(t, n);
      if (RaySphere(ray, b, radius, t, n)) take(t, n);
      const glm::vec3 axisVector = b - a;
      const float length = glm::length(axisVector);
      if (length > kParallel) {
        const glm::vec3 axis = axisVector / length;
        const glm::vec3 m = ray.origin - a;
        // Removing the part along the axis leaves a ray against a circle. `dSide` is shorter than
        // a unit vector when the ray is slanted, hence the division by `qa`.
        const glm::vec3 mSide = m - axis * glm::dot(m, axis);
        const glm::vec3 dSide = ray.direction - axis * glm::dot(ray.direction, axis);
        const float qa = glm::dot(dSide, dSide);
        const float qb = glm::dot(mSide, dSide);
        const float qc = glm::dot(mSide, mSide) - radius * radius;
        const float discriminant = qb * qb - qa * qc;
        // A ray along the axis can only enter through the end spheres.
        if (qa > kParallel && discriminant >= 0.0f) {
          const float side = (-qb - std::sqrt(discriminant)) / qa;
          const float along = glm::dot(m + ray.direction * side, axis);
          // The infinite cylinder counts only between the two ends. The side vector has length
          // `radius` there, so the division yields a unit normal.
          if (along >= 0.0f && along <= length) take(side, (mSide + dSide * side) / radius);
        }
      }
      return hit;
    }
  }
  return false;
}

}  // namespace platform
