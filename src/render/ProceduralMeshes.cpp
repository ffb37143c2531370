#include "render/ProceduralMeshes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "render/MeshBuilder.h"

namespace render {

namespace {

// Colours of their own, whatever the object's colour.
const glm::vec3 kLeather(0.28f, 0.20f, 0.14f);
const glm::vec3 kBelt(0.36f, 0.25f, 0.14f);
const glm::vec3 kDark(0.07f, 0.07f, 0.09f);
const glm::vec3 kSteel(0.76f, 0.78f, 0.82f);
const glm::vec3 kWood(0.50f, 0.34f, 0.18f);
const glm::vec3 kString(0.92f, 0.90f, 0.84f);
const glm::vec3 kIvory(0.93f, 0.89f, 0.76f);
const glm::vec3 kMane(0.14f, 0.10f, 0.08f);
const glm::vec3 kStone(0.64f, 0.63f, 0.60f);
const glm::vec3 kIron(0.24f, 0.25f, 0.28f);
const glm::vec3 kRoof(0.22f, 0.36f, 0.66f);
const glm::vec3 kGold(0.96f, 0.76f, 0.26f);
const glm::vec3 kPennant(0.16f, 0.42f, 0.85f);
const glm::vec3 kSnow(0.97f, 0.98f, 1.0f);
// Above one, so an opening in the shade still glows: light darkens the paint and the top is cut at white.
const glm::vec3 kEmber(2.6f, 1.3f, 0.35f);
const glm::vec3 kCoal(0.9f, 0.18f, 0.06f);
// A factor of one, leaving the object's colour as it is. Greys passed to Paint in the same way
// shade that colour: 0.85 darker, 1.1 lighter.
const glm::vec3 kSame(1.0f);

constexpr float kPi = 3.14159265358979f;
// Radians per degree, as glm::rotate and the standard sine and cosine take radians.
constexpr float kDegree = kPi / 180.0f;

// A positive angle turns +z towards +x: at 90 degrees a solid that pointed along +z points along
// +x.
glm::mat4 TurnedAboutY(float degrees) {
  return glm::rotate(glm::mat4(1.0f), degrees * kDegree, glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::mat4 At(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }

glm::mat4 Scaled(const glm::vec3& scale) { return glm::scale(glm::mat4(1.0f), scale); }

// A top face a little inside a darker slab, so neighbouring tiles read as separate.
void Slab(MeshBuilder& mesh) {
  // The top face ends at y 0, so whatever stands on the tile can have its feet at height zero. The
  // inset is 0.03 on each side, which makes a darker seam 0.06 wide between two slabs set edge to
  // edge.
  mesh.Paint(glm::vec3(0.78f));
  mesh.Box({-0.5f, -0.2f, -0.5f}, {0.5f, -0.05f, 0.5f});
  mesh.Paint(kSame);
  mesh.Box({-0.47f, -0.05f, -0.47f}, {0.47f, 0.0f, 0.47f});
}

void Tile(MeshBuilder& mesh) { Slab(mesh); }

void Obstacle(MeshBuilder& mesh) {
  Slab(mesh);
  mesh.Paint(glm::vec3(1.1f));
  // The centre at 0.3 and the half height of 0.5 take the boulder down to about y -0.2, the slab's
  // underside, so no gap shows where it meets the tile.
  mesh.Ball({0.0f, 0.3f, 0.02f}, {0.40f, 0.50f, 0.38f}, 7, 4, 0.12f, 3u);
  mesh.Paint(glm::vec3(0.9f));
  mesh.Ball({0.27f, 0.08f, -0.26f}, {0.17f, 0.14f, 0.16f}, 6, 3, 0.15f, 5u);
}

// Built from the feet up, with the parts overlapping: the legs end at 0.42, inside the skirt that
// starts at 0.30. The head is a mesh of its own.
void Body(MeshBuilder& mesh) {
  mesh.Paint(kLeather, false);
  mesh.Box({-0.14f, 0.0f, -0.06f}, {-0.04f, 0.42f, 0.06f});
  mesh.Box({0.04f, 0.0f, -0.06f}, {0.14f, 0.42f, 0.06f});
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, 0.30f, 0.0f}, {0.0f, 0.58f, 0.0f}, 0.26f, 0.20f, 6);
  mesh.Frustum({0.0f, 0.60f, 0.0f}, {0.0f, 0.93f, 0.0f}, 0.20f, 0.15f, 6);
  mesh.Paint(kBelt, false);
  // Covers the gap between the skirt's end at 0.58 and the chest's start at 0.60. Its radii are a
  // few thousandths larger than the cloth beneath, about 0.204 at the lower edge, or the belt
  // would vanish inside it.
  mesh.Frustum({0.0f, 0.56f, 0.0f}, {0.0f, 0.62f, 0.0f}, 0.207f, 0.203f, 6);
  mesh.Paint(glm::vec3(0.85f));
  // One arm per side, mirrored by the sign of x, from the shoulder down and forward to a hand at z
  // 0.13.
  for (float side : {-1.0f, 1.0f})
    mesh.Frustum({0.19f * side, 0.88f, 0.0f}, {0.29f * side, 0.60f, 0.13f}, 0.055f, 0.045f, 4);
}

// Modelled about the neck rather than the feet: y runs from -0.05 to 0.30 at the crown. The hood
// is fitted to these measures, so change the two together.
void Head(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, -0.05f, 0.0f}, {0.0f, 0.04f, 0.0f}, 0.06f, 0.06f, 5);
  mesh.Ball({0.0f, 0.14f, 0.0f}, {0.14f, 0.16f, 0.145f}, 7, 4);
  // Long pointed ears.
  for (float side : {-1.0f, 1.0f})
    mesh.Frustum({0.11f * side, 0.15f, -0.01f}, {0.28f * side, 0.27f, -0.06f}, 0.035f, 0.0f, 3);
  mesh.Paint(kDark, false);
  // The eyes begin inside the head and end at z 0.148, just past its front at 0.145; set further
  // back they would be hidden.
  for (float side : {-1.0f, 1.0f}) mesh.Box({0.03f * side, 0.14f, 0.115f}, {0.07f * side, 0.175f, 0.148f});
}

// Drawn over the head: a pointed hood falling back.
void Hood(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  // The rim's radius of 0.175 clears the head's 0.14. Its centre lies back at z -0.06, so the
  // front edge stops near 0.11 and leaves the eyes in view.
  mesh.Frustum({0.0f, 0.12f, -0.06f}, {0.0f, 0.55f, -0.2f}, 0.175f, 0.0f, 7);
}

// Shares the head's origin at the neck. The box under the ball is the jaw, and the dark boxes
// reach z 0.142, a little past the ball's front at 0.14, to show as eye sockets.
void Skull(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, -0.06f, 0.0f}, {0.0f, 0.03f, 0.0f}, 0.045f, 0.045f, 5);
  mesh.Ball({0.0f, 0.15f, 0.0f}, {0.135f, 0.15f, 0.14f}, 7, 4);
  mesh.Paint(glm::vec3(0.85f));
  mesh.Box({-0.08f, -0.02f, 0.0f}, {0.08f, 0.05f, 0.13f});
  mesh.Paint(kDark, false);
  for (float side : {-1.0f, 1.0f}) mesh.Box({0.025f * side, 0.13f, 0.105f}, {0.075f * side, 0.185f, 0.142f});
}

// Drawn over the skull: a dome with two curved horns.
void Helmet(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  // Wider than the skull in each direction, 0.16 against 0.135 across, and its top at 0.31 lies
  // just over the crown at 0.30, so bone does not poke through.
  mesh.Ball({0.0f, 0.21f, 0.0f}, {0.16f, 0.1f, 0.165f}, 7, 3);
  mesh.Paint(kIvory, false);
  for (float side : {-1.0f, 1.0f}) {
    // Each horn is two pieces that share the point at x 0.26 and the radius 0.03 there, so the
    // bend has no step.
    mesh.Frustum({0.12f * side, 0.22f, 0.0f}, {0.26f * side, 0.30f, 0.0f}, 0.045f, 0.03f, 4);
    mesh.Frustum({0.26f * side, 0.30f, 0.0f}, {0.32f * side, 0.50f, 0.0f}, 0.03f, 0.0f, 4);
  }
}

// Held upright in the hand, bending forward.
void Bow(MeshBuilder& mesh) {
  const float radius = 0.45f;
  // Lies behind the hand, so the arc bulges forward: its middle is at z 0.15, while the tips fall
  // back to about z -0.11.
  const glm::vec3 centre(0.0f, 0.0f, -0.3f);
  // The point on the arc at an angle from straight ahead: 0 gives the foremost point, positive
  // angles go up.
  auto on = [&](float degrees) {
    return centre + glm::vec3(0.0f, std::sin(degrees * kDegree), std::cos(degrees * kDegree)) * radius;
  };
  mesh.Paint(kSame);
  constexpr int kSegments = 6;
  for (int i = 0; i < kSegments; ++i) {
    // Six pieces share 130 degrees, about 21.7 each, so the first runs from -65 to about -43.3.
    // The end of one is computed like the start of the next, which keeps the limb closed.
    const float a = -65.0f + 130.0f * static_cast<float>(i) / kSegments;
    const float b = -65.0f + 130.0f * static_cast<float>(i + 1) / kSegments;
    mesh.Frustum(on(a), on(b), 0.024f, 0.024f, 4);
  }
  mesh.Paint(kString, false);
  // Straight between the two tips, at the same angles as the ends of the loop above; change the 65
  // in all places together.
  mesh.Frustum(on(-65.0f), on(65.0f), 0.007f, 0.007f, 3);
}

// The origin is within the grip, which runs from -0.1 to 0.05, and the blade points up.
void Sword(MeshBuilder& mesh) {
  mesh.Paint(kLeather, false);
  mesh.Frustum({0.0f, -0.1f, 0.0f}, {0.0f, 0.05f, 0.0f}, 0.024f, 0.024f, 5);
  mesh.Paint(kSame);
  mesh.Ball({0.0f, -0.11f, 0.0f}, glm::vec3(0.035f), 5, 3);
  mesh.Box({-0.1f, 0.05f, -0.025f}, {0.1f, 0.085f, 0.025f});
  mesh.Paint(glm::vec3(1.08f));
  mesh.Box({-0.032f, 0.085f, -0.01f}, {0.032f, 0.62f, 0.01f});
  // Flattens the tip to a quarter of its depth: the radius 0.045 becomes about 0.011, close to the
  // blade's half thickness of 0.01.
  mesh.Place(glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, 0.25f}));
  mesh.Frustum({0.0f, 0.62f, 0.0f}, {0.0f, 0.72f, 0.0f}, 0.045f, 0.0f, 4);
  mesh.Place(glm::mat4(1.0f));
}

// A round shield on the left arm, turned half outwards.
void Shield(MeshBuilder& mesh) {
  // The stretch makes the round disc an upright oval, 0.24 across from the centre and 0.3 up.
  mesh.Place(TurnedAboutY(-50.0f) * glm::scale(glm::mat4(1.0f), {1.0f, 1.25f, 1.0f}));
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, 0.0f, -0.02f}, {0.0f, 0.0f, 0.03f}, 0.24f, 0.24f, 8);
  mesh.Paint(kSteel, false);
  // The boss starts at z 0.03, where the disc's front face is, and narrows outwards.
  mesh.Frustum({0.0f, 0.0f, 0.03f}, {0.0f, 0.0f, 0.07f}, 0.07f, 0.035f, 6);
  mesh.Place(glm::mat4(1.0f));
}

// Much taller than its bearer.
void Pike(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, -0.55f, 0.0f}, {0.0f, 1.55f, 0.0f}, 0.026f, 0.022f, 5);
  mesh.Paint(kSteel, false);
  // The collar starts below the shaft's end at 1.55 and reaches the head's foot at 1.62, hiding
  // the joint.
  mesh.Frustum({0.0f, 1.5f, 0.0f}, {0.0f, 1.62f, 0.0f}, 0.04f, 0.045f, 4);
  mesh.Place(glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, 0.35f}));
  mesh.Frustum({0.0f, 1.62f, 0.0f}, {0.0f, 1.9f, 0.0f}, 0.07f, 0.0f, 4);
  mesh.Place(glm::mat4(1.0f));
}

// Couched under the arm, pointing forward and a little up.
void Lance(MeshBuilder& mesh) {
  const glm::vec3 start(0.0f, -0.15f, -0.45f);
  const glm::vec3 end(0.0f, 0.55f, 1.35f);
  // Of length one, so the factors below are distances along the lance: the tip takes the last 0.25
  // of about 1.93, and the guard lies from 0.35 to 0.55.
  const glm::vec3 along = glm::normalize(end - start);
  mesh.Paint(kWood, false);
  mesh.Frustum(start, end - along * 0.25f, 0.03f, 0.02f, 5);
  mesh.Paint(kSame);
  const glm::vec3 guard = start + along * 0.35f;
  mesh.Frustum(guard, guard + along * 0.2f, 0.1f, 0.03f, 6);
  mesh.Frustum(end - along * 0.25f, end, 0.03f, 0.0f, 5);
}

void Horse(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Ball({0.0f, 0.78f, 0.0f}, {0.2f, 0.22f, 0.48f}, 7, 4);
  // Neck and legs start inside the trunk, whose underside is at 0.56 while the legs begin at 0.7,
  // so the joints stay closed when seen from the side.
  mesh.Frustum({0.0f, 0.85f, 0.33f}, {0.0f, 1.2f, 0.55f}, 0.13f, 0.09f, 5);
  mesh.Frustum({0.0f, 1.22f, 0.5f}, {0.0f, 1.0f, 0.82f}, 0.1f, 0.06f, 5);
  for (float side : {-1.0f, 1.0f})
    mesh.Frustum({0.05f * side, 1.25f, 0.5f}, {0.06f * side, 1.37f, 0.47f}, 0.03f, 0.0f, 3);
  mesh.Paint(glm::vec3(0.9f));
  for (float x : {-0.12f, 0.12f})
    for (float z : {-0.32f, 0.32f}) mesh.Frustum({x, 0.7f, z}, {x, 0.0f, z}, 0.055f, 0.04f, 4);
  mesh.Paint(kMane, false);
  mesh.Frustum({0.0f, 0.9f, 0.25f}, {0.0f, 1.27f, 0.47f}, 0.05f, 0.03f, 4);
  mesh.Frustum({0.0f, 0.9f, -0.45f}, {0.0f, 0.45f, -0.62f}, 0.06f, 0.025f, 4);
}

// Flies along +z.
// Thicker than a real one and with wide white fletching, so that it reads in flight from the camera's height.
void Arrow(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, 0.0f, -0.3f}, {0.0f, 0.0f, 0.25f}, 0.028f, 0.028f, 4);
  mesh.Paint(kSteel, false);
  mesh.Frustum({0.0f, 0.0f, 0.25f}, {0.0f, 0.0f, 0.4f}, 0.06f, 0.0f, 4);
  mesh.Paint(kSnow, false);
  // Two thin plates crossed at right angles, each 0.18 wide, so at least one shows its broad side
  // from wherever the arrow is seen across its flight.
  mesh.Box({-0.008f, -0.09f, -0.34f}, {0.008f, 0.09f, -0.14f});
  mesh.Box({-0.09f, -0.008f, -0.34f}, {0.09f, 0.008f, -0.14f});
}

// The map reads it from above: a wide top in the object's colour, the post to one side, clear of the signs that
// lie on the top.
void Marker(MeshBuilder& mesh) {
  // Half of the 36 degrees that one side of a ten-sided disc spans, so corners land where the
  // middles of the sides were.
  mesh.Place(TurnedAboutY(18.0f));
  mesh.Paint(kStone * 0.8f, false);
  mesh.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.08f, 0.0f}, 0.46f, 0.45f, 10);
  mesh.Paint(kStone, false);
  mesh.Frustum({0.0f, 0.08f, 0.0f}, {0.0f, 0.19f, 0.0f}, 0.40f, 0.40f, 10);
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, 0.19f, 0.0f}, {0.0f, 0.25f, 0.0f}, 0.43f, 0.42f, 10);
  mesh.Place(glm::mat4(1.0f));
  mesh.Paint(kWood, false);
  // Starts at 0.2, inside the top disc that ends at 0.25. With x -0.38 and radius 0.03 it still
  // stands within the disc's edge at 0.42.
  mesh.Frustum({-0.38f, 0.2f, 0.0f}, {-0.38f, 0.86f, 0.0f}, 0.03f, 0.025f, 5);
  mesh.Paint(kGold, false);
  mesh.Ball({-0.38f, 0.88f, 0.0f}, glm::vec3(0.045f), 5, 3);
  // Flying outwards, flat to the front and the back.
  mesh.Paint(kPennant, false);
  // The right-hand matrix acts first: the pennant is flattened about its own axis, from 0.12 to
  // 0.018 deep, and then carried to the post. The other way round, the offset would be scaled too.
  mesh.Place(At({-0.38f, 0.73f, 0.0f}) * Scaled({1.0f, 1.0f, 0.15f}));
  mesh.Frustum({0.0f, 0.0f, 0.0f}, {-0.36f, -0.03f, 0.0f}, 0.12f, 0.0f, 4);
  mesh.Place(glm::mat4(1.0f));
}

// A check mark standing up, drawn across its front: a short stroke down and a long one up, meeting at the foot.
void Check(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  constexpr float kStroke = 0.07f;
  // The prisms' lowest edge stands this far under their axis.
  const glm::vec3 foot(-0.08f, kStroke - 0.0195f, 0.0f);
  mesh.Frustum({-0.32f, 0.3f, 0.0f}, foot, kStroke, kStroke, 6);
  mesh.Frustum(foot, {0.34f, 0.56f, 0.0f}, kStroke, kStroke, 6);
}

// A flat ring of prisms, each a little longer than its chord so the outer edges meet.
void Ring(MeshBuilder& mesh) {
  constexpr int kSegments = 16;
  constexpr float kTube = 0.045f;
  // The line through the middle of the tube, so that the ring's outer edge comes to 0.45.
  constexpr float kRadius = 0.45f - kTube;
  const float step = 2.0f * kPi / kSegments;
  // Neighbouring prisms meet at an angle of one step, 22.5 degrees. Lengthening each end by the
  // tube's radius times the tangent of half of that, about 0.009, closes the wedge on the outside.
  const float overlap = kTube * std::tan(step * 0.5f);
  // The distance from a hexagon's centre to its sides, about 0.039: the height at which a
  // six-sided tube can lie on a flat side at y 0.
  const float height = kTube * std::sqrt(3.0f) * 0.5f;
  mesh.Paint(kSame);
  for (int i = 0; i < kSegments; ++i) {
    const float a = step * static_cast<float>(i), b = step * static_cast<float>(i + 1);
    const glm::vec3 from(kRadius * std::cos(a), height, kRadius * std::sin(a));
    const glm::vec3 to(kRadius * std::cos(b), height, kRadius * std::sin(b));
    const glm::vec3 along = glm::normalize(to - from);
    mesh.Frustum(from - along * overlap, to + along * overlap, kTube, kTube, 6);
  }
}

// A gem standing on its point: the scene floats it over the marker.
void Selection(MeshBuilder& mesh) {
  // Half of one side's 45 degrees on an eight-sided solid, swapping corners and sides. Both halves
  // of the gem share the turn and the radius 0.26 at y 0.42, so their edges line up.
  mesh.Place(TurnedAboutY(22.5f));
  mesh.Paint(glm::vec3(0.85f));
  mesh.Frustum({0.0f, 0.42f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.26f, 0.0f, 8);
  mesh.Paint(glm::vec3(1.15f));
  mesh.Frustum({0.0f, 0.42f, 0.0f}, {0.0f, 0.6f, 0.0f}, 0.26f, 0.15f, 8);
  mesh.Place(glm::mat4(1.0f));
}

void Tree(MeshBuilder& mesh) {
  mesh.Paint(kWood, false);
  mesh.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, 0.1f, 0.08f, 5);
  struct Tier {
    float bottom, top, radius, tint, turn;
  };
  // Each tier starts below the tip of the one beneath, 0.68 against 1.0, so no trunk shows between
  // them. The 25 degree turns are about half a side of seven, which sets corners over the sides
  // below.
  constexpr Tier kTiers[] = {
      {0.32f, 1.0f, 0.56f, 0.85f, 0.0f}, {0.68f, 1.32f, 0.44f, 0.97f, 25.0f}, {1.0f, 1.6f, 0.31f, 1.1f, 50.0f}};
  for (const Tier& tier : kTiers) {
    mesh.Place(TurnedAboutY(tier.turn));
    mesh.Paint(glm::vec3(tier.tint));
    mesh.Frustum({0.0f, tier.bottom, 0.0f}, {0.0f, tier.top, 0.0f}, tier.radius, 0.0f, 7);
  }
  mesh.Place(glm::mat4(1.0f));
}

// A round tower with an eave and a pointed roof; the roof's tip at `top`.
void Tower(MeshBuilder& mesh, const glm::vec3& foot, float wallHeight, float radius, float top) {
  // The height `top` is measured from y 0, not from the foot, and must lie above the eave's end at
  // wallHeight + 0.14. The keep's tower has walls to 3.6, an eave to 3.74 and a roof from there to
  // 5.0. It leaves the dark paint set, so the caller paints again before adding more.
  mesh.Paint(kSame);
  mesh.Frustum(foot, foot + glm::vec3(0.0f, wallHeight, 0.0f), radius * 1.06f, radius, 8);
  mesh.Paint(glm::vec3(0.88f));
  mesh.Frustum(foot + glm::vec3(0.0f, wallHeight, 0.0f), foot + glm::vec3(0.0f, wallHeight + 0.14f, 0.0f),
               radius * 1.2f, radius * 1.24f, 8);
  mesh.Paint(kRoof, false);
  mesh.Frustum(foot + glm::vec3(0.0f, wallHeight + 0.14f, 0.0f), glm::vec3(foot.x, top, foot.z), radius * 1.3f, 0.0f,
               8);
  mesh.Paint(kDark, false);
  // Set at 0.97 of the radius, so the dark box is rooted in the wall and its front stands out
  // towards +z.
  const glm::vec3 window = foot + glm::vec3(0.0f, wallHeight * 0.8f, radius * 0.97f);
  mesh.Box(window - glm::vec3(0.06f, 0.16f, 0.0f), window + glm::vec3(0.06f, 0.16f, 0.06f));
}

// Merlons along a wall top from one end to the other, `count` of them.
void Merlons(MeshBuilder& mesh, const glm::vec3& from, const glm::vec3& to, int count, float size) {
  mesh.Paint(glm::vec3(0.94f));
  for (int i = 0; i < count; ++i) {
    // The ends are included, hence count - 1 steps and a count of at least two. Five from -0.92 to
    // 0.92 stand 0.46 apart; at size 0.24 that leaves gaps of 0.22. The given y is where they
    // stand.
    const glm::vec3 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(count - 1));
    mesh.Box(at - glm::vec3(size * 0.5f, 0.0f, size * 0.5f), at + glm::vec3(size * 0.5f, size, size * 0.5f));
  }
}

// The menu's backdrop, its gate to the front: a keep with a tall tower behind a wall between two towers.
void Castle(MeshBuilder& mesh) {
  mesh.Paint(glm::vec3(0.92f));
  mesh.Box({-1.05f, 0.0f, -1.1f}, {1.05f, 2.5f, 0.1f});
  Merlons(mesh, {-0.92f, 2.5f, -0.02f}, {0.92f, 2.5f, -0.02f}, 5, 0.24f);
  Merlons(mesh, {-0.92f, 2.5f, -0.98f}, {0.92f, 2.5f, -0.98f}, 5, 0.24f);
  Tower(mesh, {0.0f, 0.0f, -0.5f}, 3.6f, 0.5f, 5.0f);
  mesh.Paint(kDark, false);
  for (float side : {-1.0f, 1.0f}) mesh.Box({0.62f * side, 1.75f, 0.1f}, {0.74f * side, 2.1f, 0.14f});
  mesh.Paint(kWood, false);
  // Starts at 4.8, below the roof's tip at 5.0, so the pole comes out of the roof without a gap.
  mesh.Frustum({0.0f, 4.8f, -0.5f}, {0.0f, 5.45f, -0.5f}, 0.025f, 0.02f, 5);
  mesh.Paint(kPennant, false);
  mesh.Place(At({0.0f, 5.32f, -0.5f}) * Scaled({1.0f, 1.0f, 0.15f}));
  mesh.Frustum({0.0f, 0.0f, 0.0f}, {0.42f, -0.04f, 0.0f}, 0.12f, 0.0f, 4);
  mesh.Place(glm::mat4(1.0f));
  mesh.Paint(kSame);
  mesh.Box({-1.55f, 0.0f, 0.1f}, {1.55f, 1.35f, 0.5f});
  // The innermost merlon is centred on x 0.5, the gatehouse's side, so half of it disappears into
  // the taller block.
  Merlons(mesh, {-1.08f, 1.35f, 0.4f}, {-0.5f, 1.35f, 0.4f}, 3, 0.2f);
  Merlons(mesh, {0.5f, 1.35f, 0.4f}, {1.08f, 1.35f, 0.4f}, 3, 0.2f);
  // The gatehouse over the arched gate.
  mesh.Paint(glm::vec3(1.05f));
  mesh.Box({-0.5f, 0.0f, 0.1f}, {0.5f, 1.75f, 0.62f});
  Merlons(mesh, {-0.38f, 1.75f, 0.5f}, {0.38f, 1.75f, 0.5f}, 3, 0.2f);
  mesh.Paint(kWood * 0.6f, false);
  mesh.Box({-0.3f, 0.0f, 0.6f}, {0.3f, 0.8f, 0.66f});
  // A flat disc facing front, centred on the door's top edge. Its radius is half the door's width,
  // so the upper half makes the arch and the lower half falls within the door.
  mesh.Frustum({0.0f, 0.8f, 0.6f}, {0.0f, 0.8f, 0.66f}, 0.3f, 0.3f, 10);
  for (float side : {-1.0f, 1.0f}) Tower(mesh, {1.6f * side, 0.0f, 0.3f}, 2.4f, 0.45f, 3.75f);
}

void Anvil(MeshBuilder& mesh) {
  mesh.Paint(kWood, false);
  mesh.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, 0.34f, 0.3f, 8);
  mesh.Paint(kWood * 1.35f, false);
  mesh.Frustum({0.0f, 0.5f, 0.0f}, {0.0f, 0.54f, 0.0f}, 0.3f, 0.29f, 8);
  mesh.Paint(kIron, false);
  // An iron hoop, a few thousandths wider than the tapering block at this height, about 0.311 at
  // its lower edge, so it shows on the outside.
  mesh.Frustum({0.0f, 0.36f, 0.0f}, {0.0f, 0.42f, 0.0f}, 0.315f, 0.31f, 8);
  // The iron: foot, waist, face, horn to +x and heel to -x.
  mesh.Paint(glm::vec3(0.8f));
  mesh.Box({-0.24f, 0.54f, -0.16f}, {0.24f, 0.62f, 0.16f});
  mesh.Paint(kSame);
  mesh.Frustum({0.0f, 0.62f, 0.0f}, {0.0f, 0.8f, 0.0f}, 0.15f, 0.1f, 4);
  mesh.Box({-0.32f, 0.8f, -0.13f}, {0.24f, 0.98f, 0.13f});
  mesh.Paint(glm::vec3(1.25f));
  mesh.Box({-0.31f, 0.98f, -0.12f}, {0.23f, 1.0f, 0.12f});
  mesh.Paint(kSame);
  // The horn starts on the body's end face at x 0.24 and runs out to 0.54; the scale makes it
  // slightly lower than wide.
  mesh.Place(At({0.24f, 0.93f, 0.0f}) * Scaled({1.0f, 0.8f, 1.0f}));
  mesh.Frustum({0.0f, 0.0f, 0.0f}, {0.3f, -0.04f, 0.0f}, 0.1f, 0.0f, 6);
  mesh.Place(glm::mat4(1.0f));
  mesh.Box({-0.42f, 0.86f, -0.08f}, {-0.32f, 0.98f, 0.08f});
}

// A hearth glowing at the front under a hood that leads into the chimney.
void Forge(MeshBuilder& mesh) {
  mesh.Paint(glm::vec3(0.9f));
  mesh.Box({-1.0f, 0.0f, -0.6f}, {1.0f, 0.95f, 0.55f});
  mesh.Paint(kEmber, false);
  mesh.Box({-0.42f, 0.3f, 0.5f}, {0.42f, 0.75f, 0.58f});
  // The frame stands out past the glow, so the glow sits in an opening.
  mesh.Paint(kSame);
  for (float side : {-1.0f, 1.0f}) mesh.Box({0.42f * side, 0.2f, 0.5f}, {0.62f * side, 0.9f, 0.68f});
  mesh.Box({-0.62f, 0.75f, 0.5f}, {0.62f, 0.92f, 0.7f});
  mesh.Box({-0.66f, 0.12f, 0.5f}, {0.66f, 0.3f, 0.72f});
  mesh.Paint(kCoal, false);
  // Centred on the sill's top at 0.3, so the upper half of each coal shows in front of the glow.
  for (float x : {-0.22f, 0.04f, 0.26f}) mesh.Ball({x, 0.3f, 0.6f}, {0.1f, 0.06f, 0.06f}, 5, 3, 0.2f, 7u);
  mesh.Paint(glm::vec3(1.05f));
  mesh.Box({-1.06f, 0.95f, -0.66f}, {1.06f, 1.05f, 0.61f});
  mesh.Paint(glm::vec3(0.82f));
  mesh.Place(TurnedAboutY(45.0f));
  // The turn of 45 degrees is half a side of a four-sided solid, so it trades corners for sides.
  // The narrow end at 1.6 overlaps the chimney, which starts at 1.5.
  mesh.Frustum({0.0f, 1.05f, 0.0f}, {0.0f, 1.6f, 0.0f}, 0.82f, 0.36f, 4);
  mesh.Place(glm::mat4(1.0f));
  mesh.Paint(kSame);
  mesh.Box({-0.24f, 1.5f, -0.24f}, {0.24f, 2.55f, 0.24f});
  mesh.Paint(glm::vec3(1.1f));
  mesh.Box({-0.3f, 2.55f, -0.3f}, {0.3f, 2.68f, 0.3f});
  mesh.Paint(kDark, false);
  // A dark plate 0.02 above the rim and smaller than it, which from above reads as the chimney's
  // opening.
  mesh.Box({-0.17f, 2.68f, -0.17f}, {0.17f, 2.7f, 0.17f});
  // Stones lying around its foot.
  mesh.Paint(glm::vec3(0.75f));
  mesh.Ball({-0.95f, 0.12f, 0.62f}, {0.2f, 0.12f, 0.18f}, 6, 3, 0.0f);
  mesh.Ball({0.98f, 0.09f, 0.45f}, {0.15f, 0.09f, 0.14f}, 6, 3, 0.0f);
}

// The cloth hangs from a crossbar, its sides folded back, each panel ending in a point.
void Banner(MeshBuilder& mesh) {
  mesh.Paint(kStone, false);
  mesh.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.16f, 0.0f}, 0.2f, 0.15f, 6);
  mesh.Paint(kWood, false);
  mesh.Frustum({0.0f, 0.1f, 0.0f}, {0.0f, 2.9f, 0.0f}, 0.05f, 0.04f, 6);
  mesh.Frustum({-0.5f, 2.72f, 0.06f}, {0.5f, 2.72f, 0.06f}, 0.03f, 0.03f, 5);
  mesh.Paint(kGold, false);
  mesh.Frustum({0.0f, 2.88f, 0.0f}, {0.0f, 3.05f, 0.0f}, 0.07f, 0.0f, 5);
  // kMiddle is half the width of the middle panel, kSide the full width of a side one.
  constexpr float kMiddle = 0.19f, kSide = 0.24f, kBottom = 1.45f, kTop = 2.72f;
  struct Panel {
    glm::mat4 hinge;
    float from, to, tint;
  };
  // A side panel has its hinge at x 0, is turned there and then moved to the middle panel's edge,
  // so the cloth stays joined. The opposite signs swing both outer edges back, to about z -0.02.
  const Panel kPanels[] = {{At({0.0f, 0.0f, 0.09f}), -kMiddle, kMiddle, 1.0f},
                           {At({kMiddle, 0.0f, 0.09f}) * TurnedAboutY(28.0f), 0.0f, kSide, 0.9f},
                           {At({-kMiddle, 0.0f, 0.09f}) * TurnedAboutY(-28.0f), -kSide, 0.0f, 0.9f}};
  for (const Panel& panel : kPanels) {
    mesh.Paint(glm::vec3(panel.tint));
    mesh.Place(panel.hinge);
    mesh.Box({panel.from, kBottom, -0.022f}, {panel.to, kTop, 0.022f});
    const float half = (panel.to - panel.from) * 0.5f;
    mesh.Place(panel.hinge * At({panel.from + half, kBottom, 0.0f}) * Scaled({1.0f, 1.0f, 0.1f}));
    // The length follows the panel's width: half of 0.19 gives a point 0.30 long, half of 0.12 one
    // of 0.19.
    mesh.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, -half * 1.6f, 0.0f}, half, 0.0f, 4);
  }
  // Turned to a diamond. Its back at z 0.11 lies just inside the cloth, whose front is at 0.112,
  // so it does not float.
  mesh.Place(At({0.0f, 2.2f, 0.11f}) * glm::rotate(glm::mat4(1.0f), 45.0f * kDegree, glm::vec3(0.0f, 0.0f, 1.0f)));
  mesh.Paint(kGold, false);
  mesh.Box({-0.11f, -0.11f, 0.0f}, {0.11f, 0.11f, 0.02f});
  mesh.Place(glm::mat4(1.0f));
}

// Leaning peaks on a common foot, snow on the highest only.
void Mountain(MeshBuilder& mesh) {
  struct Peak {
    glm::vec3 foot;
    glm::vec2 lean;  // how far the tip leans over the foot, per unit of height
    float height, radius, squash, tint, turn;
    int sides;
  };
  // The first entry must stay the highest, since the snow below is laid on it.
  const Peak kPeaks[] = {{{0.1f, 0.0f, -0.1f}, {0.08f, -0.04f}, 2.5f, 1.6f, 0.85f, 1.0f, 10.0f, 7},
                         {{-1.05f, 0.0f, 0.25f}, {-0.18f, 0.05f}, 1.6f, 1.0f, 0.9f, 0.9f, 35.0f, 6},
                         {{1.15f, 0.0f, 0.35f}, {0.22f, 0.1f}, 1.2f, 0.85f, 0.8f, 0.82f, 5.0f, 5},
                         {{-0.45f, 0.0f, -0.8f}, {-0.1f, -0.15f}, 1.85f, 0.9f, 1.0f, 0.94f, 50.0f, 5},
                         {{0.3f, 0.0f, 0.85f}, {0.1f, 0.2f}, 0.7f, 0.75f, 0.9f, 0.86f, 0.0f, 5}};
  // Read from the right: squash, turn, lean, move to the foot. The lean adds a share of y to x and
  // z, so heights are unchanged: the first peak's tip moves by 0.2 and -0.1, to x 0.3, z -0.2.
  auto placing = [](const Peak& peak) {
    glm::mat4 lean(1.0f);
    lean[1][0] = peak.lean.x;
    lean[1][2] = peak.lean.y;
    return At(peak.foot) * lean * TurnedAboutY(peak.turn) * Scaled({1.0f, 1.0f, peak.squash});
  };
  for (const Peak& peak : kPeaks) {
    mesh.Place(placing(peak));
    mesh.Paint(glm::vec3(peak.tint));
    mesh.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, peak.height, 0.0f}, peak.radius, 0.0f, peak.sides);
  }
  // The peak's tip over again, a little wider.
  const Peak& top = kPeaks[0];
  const float snowLine = 0.7f;
  mesh.Place(placing(top));
  mesh.Paint(kSnow, false);
  // At 0.7 of the height, 1.75, the cone's radius is 0.3 of 1.6, or 0.48. The cap takes 0.52 with
  // the same sides and placing, so it lies evenly over the rock.
  mesh.Frustum({0.0f, top.height * snowLine, 0.0f}, {0.0f, top.height + 0.03f, 0.0f},
               top.radius * (1.0f - snowLine) + 0.04f, 0.0f, top.sides);
  mesh.Place(glm::mat4(1.0f));
}

// A stone arch round a glowing disc in the object's colour.
void Portal(MeshBuilder& mesh) {
  mesh.Paint(kStone * 0.85f, false);
  mesh.Box({-1.15f, 0.0f, -0.4f}, {1.15f, 0.14f, 0.4f});
  for (float side : {-1.0f, 1.0f}) {
    mesh.Paint(kStone * 0.95f, false);
    mesh.Box({0.6f * side, 0.14f, -0.24f}, {0.98f * side, 0.36f, 0.24f});
    mesh.Paint(kStone, false);
    mesh.Box({0.65f * side, 0.36f, -0.2f}, {0.93f * side, 1.2f, 0.2f});
  }
  constexpr int kStones = 7;
  // The middle of the pillars, which run from 0.65 to 0.93; with kWidth as their thickness, the
  // arch carries on from them at y 1.2.
  constexpr float kRadius = 0.79f;
  constexpr float kWidth = 0.28f;
  const float step = kPi / kStones;
  // Half a stone's length, about 0.21, measured at the outer radius so that neighbours meet there;
  // further in they overlap.
  const float half = (kRadius + kWidth * 0.5f) * std::tan(step * 0.5f);
  for (int i = 0; i < kStones; ++i) {
    const float angle = step * (static_cast<float>(i) + 0.5f);
    // Needs an odd number of stones: with seven, the one at index 3 is centred at 90 degrees, the
    // top of the arch.
    const bool key = i == kStones / 2;
    const float grow = key ? 1.2f : 1.0f;
    mesh.Paint(kStone * (key ? 1.1f : i % 2 ? 0.92f : 1.0f), false);
    // After the rotation the box's x points away from the arch's centre and its y runs along the
    // curve.
    mesh.Place(At({kRadius * std::cos(angle), 1.2f + kRadius * std::sin(angle), 0.0f}) *
               glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    mesh.Box({-kWidth * 0.5f * grow, -half * grow, -0.2f * grow}, {kWidth * 0.5f * grow, half * grow, 0.2f * grow});
  }
  // Painted brighter than any light makes it, so it glows from either side.
  mesh.Place(At({0.0f, 1.02f, 0.0f}) * Scaled({0.62f, 0.88f, 1.0f}));
  mesh.Paint(glm::vec3(2.3f));
  mesh.Frustum({0.0f, 0.0f, -0.04f}, {0.0f, 0.0f, 0.04f}, 1.0f, 1.0f, 16);
  mesh.Paint(glm::vec3(3.2f));
  // Thicker than the outer disc, 0.07 against 0.04 to each side, so the brighter core shows on
  // both faces.
  mesh.Frustum({0.0f, 0.0f, -0.07f}, {0.0f, 0.0f, 0.07f}, 0.55f, 0.55f, 12);
  mesh.Place(glm::mat4(1.0f));
}

// A boulder on a flat foot, a smaller stone leaning on it.
void Rock(MeshBuilder& mesh) {
  mesh.Paint(glm::vec3(0.9f));
  // The boulder's underside is at about 0.04; this foot fills the space down to the ground.
  mesh.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.14f, 0.0f}, 0.42f, 0.38f, 6);
  mesh.Paint(kSame);
  mesh.Ball({0.0f, 0.34f, 0.0f}, {0.46f, 0.3f, 0.4f}, 7, 4, 0.12f, 11u);
  mesh.Paint(glm::vec3(0.82f));
  mesh.Ball({0.38f, 0.24f, 0.22f}, {0.22f, 0.2f, 0.2f}, 6, 3, 0.15f, 13u);
}

// Three round clumps of leaves on the ground.
void Bush(MeshBuilder& mesh) {
  mesh.Paint(kSame);
  // Each clump's centre is as high as its vertical radius, so all three touch the ground at y 0.
  mesh.Ball({0.0f, 0.3f, 0.0f}, {0.38f, 0.3f, 0.36f}, 7, 4);
  mesh.Paint(glm::vec3(1.12f));
  mesh.Ball({0.25f, 0.24f, 0.12f}, {0.26f, 0.24f, 0.25f}, 6, 4);
  mesh.Paint(glm::vec3(0.88f));
  mesh.Ball({-0.22f, 0.22f, -0.1f}, {0.24f, 0.22f, 0.24f}, 6, 4);
}

using Recipe = void (*)(MeshBuilder&);
const std::pair<const char*, Recipe> kRecipes[] = {
    {"tile", Tile},     {"obstacle", Obstacle},   {"body", Body},     {"head", Head},
    {"hood", Hood},     {"skull", Skull},         {"helmet", Helmet}, {"bow", Bow},
    {"sword", Sword},   {"shield", Shield},       {"pike", Pike},     {"lance", Lance},
    {"horse", Horse},   {"arrow", Arrow},         {"marker", Marker}, {"check", Check},
    {"ring", Ring},     {"selection", Selection}, {"tree", Tree},     {"castle", Castle},
    {"anvil", Anvil},   {"forge", Forge},         {"banner", Banner}, {"mountain", Mountain},
    {"portal", Portal}, {"rock", Rock},           {"bush", Bush},
};

}  // namespace

// Filled from the table on the first call and kept for the rest of the program, so the reference
// stays valid.
const std::vector<std::string>& ProceduralMeshes::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto& [name, recipe] : kRecipes) all.emplace_back(name);
    return all;
  }();
  return names;
}

// Compares the text of the names, and builds the mesh anew on each call.
std::vector<MeshVertex> ProceduralMeshes::Build(std::string_view name) {
  for (const auto& [known, recipe] : kRecipes)
    if (name == known) {
      MeshBuilder mesh;
      recipe(mesh);
      return mesh.Vertices();
    }
  return {};
}

}  // namespace render
