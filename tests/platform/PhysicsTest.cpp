/*
 * Checks physics queries and trigger contacts in small scenes, against distances worked out by
 * hand and against a plain loop over the colliders. A query test builds a Scene, fetches its
 * Physics system and compares the colliders found by address. After a transform or shape changes,
 * SyncTransforms or a frame must run before the next query, while changes of layer, active state
 * or enabled state are expected to count at once. Trigger tests move a volume over a body, run
 * fixed steps and compare a shared journal, in which the order of entries matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/Physics.h"
#include "platform/PhysicsBody.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"

using platform::BoxCollider;
using platform::CapsuleCollider;
using platform::Collider;
using platform::GameObject;
using platform::Layers;
using platform::Physics;
using platform::PhysicsBody;
using platform::Ray;
using platform::RaycastHit;
using platform::Scene;
using platform::SphereCollider;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

constexpr float kFrame = 1.0f / 50.0f;  // one fixed step per frame

BoxCollider& AddTile(Scene& scene, const glm::vec3& position, const char* name = "tile") {
  GameObject& tile = scene.CreateObject(name);
  tile.localPosition = position;
  auto& box = tile.AddComponent<BoxCollider>();
  box.size = {1.0f, 0.2f, 1.0f};
  return box;
}

// The capsule's centre is raised by 1 so that the unit stands on its position: placed at height
// 0.1, its top is at 2.1. The Ignore Raycast layer keeps it out of rays cast without a mask.
CapsuleCollider& AddUnit(Scene& scene, const glm::vec3& position) {
  GameObject& unit = scene.CreateObject("unit");
  unit.localPosition = position;
  unit.SetLayer(Layers::IGNORE_RAYCAST);
  unit.AddComponent<PhysicsBody>();
  auto& capsule = unit.AddComponent<CapsuleCollider>();
  capsule.center = {0.0f, 1.0f, 0.0f};
  capsule.radius = 0.3f;
  return capsule;
}

// Starting at height 10 and pointing straight down makes the distance 10 minus the height hit,
// such as 9.9 for a tile top at 0.1.
Ray Down(float x, float z) { return {{x, 10.0f, z}, {0.0f, -1.0f, 0.0f}}; }

TEST(PhysicsRaycast, ADefaultRayPassesAUnitOnIgnoreRaycastAndHitsTheTileBeneath) {
  Scene scene;
  BoxCollider& tile = AddTile(scene, {2.0f, 0.0f, 3.0f});
  CapsuleCollider& unit = AddUnit(scene, {2.0f, 0.1f, 3.0f});
  Physics& physics = scene.System<Physics>();

  RaycastHit hit;
  // No mask is passed, so the unit standing in the way is skipped although its top is nearer to
  // the ray's start.
  ASSERT_TRUE(physics.Raycast(Down(2.0f, 3.0f), hit));
  EXPECT_EQ(hit.collider, &tile);
  EXPECT_NEAR(hit.distance, 9.9f, 1e-5f);
  EXPECT_NEAR(hit.point.y, 0.1f, 1e-5f);
  EXPECT_EQ(hit.normal, glm::vec3(0.0f, 1.0f, 0.0f));

  // With the unit's layer in the mask, both come back nearest first: the unit's cap, then the tile.
  RaycastHit hits[4];
  const int count = physics.RaycastNonAlloc(Down(2.0f, 3.0f), hits, 4, 200.0f, Layers::ALL);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(hits[0].collider, &unit);
  EXPECT_NEAR(hits[0].point.y, 2.1f, 1e-5f);
  EXPECT_EQ(hits[1].collider, &tile);
  // A one-slot buffer keeps the nearest; a short ray reaches nothing.
  EXPECT_EQ(physics.RaycastNonAlloc(Down(2.0f, 3.0f), hits, 1, 200.0f, Layers::ALL), 1);
  EXPECT_EQ(hits[0].collider, &unit);
  // From height 10 a ray 7 long ends at height 3, still above the unit's top at 2.1.
  EXPECT_EQ(physics.RaycastNonAlloc(Down(2.0f, 3.0f), hits, 4, 7.0f, Layers::ALL), 0);
  EXPECT_EQ(physics.RaycastNonAlloc(Down(2.0f, 3.0f), hits, 4, 200.0f, Layers::GetMask({"UI"})), 0);
}

// Each row gives the distance expected along a unit direction, which also fixes the hit point
// through Ray::At. A row with a zero normal and a hit leaves the normal unchecked.
TEST(PhysicsRaycast, HitsEachShapeWhereTheRayEntersIt) {
  struct Case {
    const char* name;
    Ray ray;
    bool hits;
    float distance;
    glm::vec3 normal;
  };
  Scene scene;
  // A box turned 45 degrees about y and scaled, a scaled sphere, a capsule lying along x.
  GameObject& boxObject = scene.CreateObject("box");
  boxObject.localRotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
  // A unit box scaled by 2 reaches 1 from its centre to each side face. Turned by 45 degrees, its
  // vertical edges then stand at the square root of 2 along x and z.
  boxObject.localScale = {2.0f, 1.0f, 2.0f};
  boxObject.AddComponent<BoxCollider>();
  GameObject& sphereObject = scene.CreateObject("sphere");
  sphereObject.localPosition = {10.0f, 0.0f, 0.0f};
  // The scale doubles the radius from 0.5 to 1, so a ray from z = -5 hits after 4 and one passing
  // 1.01 above the centre misses.
  sphereObject.localScale = glm::vec3(2.0f);
  sphereObject.AddComponent<SphereCollider>();
  GameObject& capsuleObject = scene.CreateObject("capsule");
  capsuleObject.localPosition = {20.0f, 0.0f, 0.0f};
  capsuleObject.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  capsuleObject.AddComponent<CapsuleCollider>();  // radius 0.5, 2 long: segment x from 19.5 to 20.5
  const float corner = std::sqrt(2.0f);           // the turned box's corner on the x axis
  // The corner ray meets an edge where two faces tie, and the row expects the normal of the box's
  // local -z face, turned to (-1, 0, -1) normalised. A ray that starts inside the box is expected
  // to miss. At x = 20.8 the capsule's cap is 0.3 beyond the segment's end, so its surface lies at
  // sqrt(0.25 - 0.09) = 0.4 and the ray from height 5 travels 4.6.
  const std::vector<Case> cases = {
      {"box corner", {{-5, 0, 0}, {1, 0, 0}}, true, 5.0f - corner, glm::normalize(glm::vec3(-1, 0, -1))},
      {"box top", {{0, 5, 0}, {0, -1, 0}}, true, 4.5f, {0, 1, 0}},
      {"box from inside", {{0, 0, 0}, {-1, 0, 0}}, false, 0, {}},
      {"sphere side", {{10, 0, -5}, {0, 0, 1}}, true, 4.0f, {0, 0, -1}},
      {"sphere grazed past", {{10, 1.01f, -5}, {0, 0, 1}}, false, 0, {}},
      {"capsule end cap", {{25, 0, 0}, {-1, 0, 0}}, true, 4.0f, {1, 0, 0}},
      {"capsule side", {{20.2f, 5, 0}, {0, -1, 0}}, true, 4.5f, {0, 1, 0}},
      {"capsule cap from above", {{20.8f, 5, 0}, {0, -1, 0}}, true, 5.0f - std::sqrt(0.25f - 0.09f), {}},
      {"capsule missed beyond its end", {{21.01f, 5, 0}, {0, -1, 0}}, false, 0, {}},
  };
  Physics& physics = scene.System<Physics>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    ASSERT_EQ(physics.Raycast(c.ray, hit), c.hits);
    // A miss has no distance, point or normal to compare.
    if (!c.hits) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::length(hit.point - c.ray.At(c.distance)), 0.0f, 1e-4f);
    if (c.normal != glm::vec3(0.0f)) {
      EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f);
    }
  }
}

TEST(PhysicsOverlap, FindsEveryShapeTouchingTheSphereOnAllLayersAndOnlyWhatIsActiveAndEnabled) {
  Scene scene;
  BoxCollider& tile = AddTile(scene, {0.0f, 0.0f, 0.0f});
  CapsuleCollider& unit = AddUnit(scene, {3.0f, 0.0f, 0.0f});
  GameObject& far = scene.CreateObject("far");
  far.localPosition = {30.0f, 0.0f, 0.0f};
  far.AddComponent<SphereCollider>();
  Physics& physics = scene.System<Physics>();

  std::vector<Collider*> found;
  // Without a mask an overlap also finds the unit on Ignore Raycast, unlike a raycast without a
  // mask. Passing DEFAULT_RAYCAST below leaves it out again.
  physics.OverlapSphere({1.0f, 0.5f, 0.0f}, 1.75f, found);
  EXPECT_THAT(found, UnorderedElementsAre(&tile, &unit));  // the unit's capsule side is 1.7 away

  found.clear();
  physics.OverlapSphere({1.0f, 0.5f, 0.0f}, 1.75f, found, Layers::DEFAULT_RAYCAST);
  EXPECT_THAT(found, ElementsAre(&tile));

  // A change of layer counts at once, within the same stretch of the frame.
  unit.GetGameObject()->SetLayer(Layers::DEFAULT);
  found.clear();
  physics.OverlapSphere({1.0f, 0.5f, 0.0f}, 1.75f, found, Layers::DEFAULT_RAYCAST);
  EXPECT_THAT(found, UnorderedElementsAre(&tile, &unit));
  unit.GetGameObject()->SetLayer(Layers::IGNORE_RAYCAST);

  // The two are hidden in different ways, one by its object's active state and the other by the
  // collider's own switch, and either must be enough to drop it from queries.
  unit.GetGameObject()->SetActive(false);
  tile.SetEnabled(false);
  found.clear();
  physics.OverlapSphere({1.0f, 0.5f, 0.0f}, 1.75f, found);
  EXPECT_THAT(found, IsEmpty());

  // Only the unit is switched back on, so the tile, still disabled, must stay out.
  unit.GetGameObject()->SetActive(true);
  found.clear();
  physics.OverlapSphere({1.0f, 0.5f, 0.0f}, 1.75f, found);
  EXPECT_THAT(found, ElementsAre(&unit));
}

// The unit box turned by 45 degrees has its faces 0.5 from the centre along the diagonals. The
// point (0.6, 0, 0.6) is about 0.849 out, which leaves a gap of 0.349: radius 0.1 misses although
// the point lies within the bounding box, which reaches 0.707. On the x axis, 0.8 is 0.093 from
// the corner and 0.82 is 0.113, either side of the radius 0.1.
TEST(PhysicsOverlap, TestsShapesExactlyNotByTheirBoundingBoxes) {
  struct Case {
    const char* name;
    glm::vec3 center;
    float radius;
    bool overlaps;
  };
  Scene scene;
  GameObject& turned = scene.CreateObject("turned box");
  turned.localRotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
  turned.AddComponent<BoxCollider>();  // corners reach 0.707 along x and z, edges are closer
  const std::vector<Case> cases = {
      {"inside the box's bounds but off its edge", {0.6f, 0.0f, 0.6f}, 0.1f, false},
      {"touching the edge", {0.6f, 0.0f, 0.6f}, 0.6f * std::sqrt(2.0f) - 0.5f + 1e-4f, true},
      {"at the corner", {0.8f, 0.0f, 0.0f}, 0.1f, true},
      {"past the corner", {0.82f, 0.0f, 0.0f}, 0.1f, false},
  };
  Physics& physics = scene.System<Physics>();
  std::vector<Collider*> found;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    found.clear();
    physics.OverlapSphere(c.center, c.radius, found);
    EXPECT_EQ(found.size(), c.overlaps ? 1u : 0u);
  }
}

// The grid must find exactly what testing every collider finds, wherever queries fall and whatever layers
// they ask for, while colliders are switched off and on again and objects change layers between queries.
TEST(PhysicsBroadPhase, AgreesWithTestingEveryColliderForOverlapsAndRays) {
  Scene scene;
  // The fixed seed makes each run of the same build repeat the same scene and queries, so a query
  // number in a failure message can be found again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-40.0f, 40.0f);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<Collider*> all;
  // The layer numbers include one without a named constant and one beyond COUNT, so the grid has
  // to agree with InMask for those as well.
  const int layers[] = {Layers::DEFAULT, Layers::IGNORE_RAYCAST, Layers::UI, 9, Layers::COUNT + 3};
  for (int i = 0; i < 400; ++i) {
    GameObject& object = scene.CreateObject("body");
    object.SetLayer(layers[i % 5]);
    object.localPosition = {spread(random), unit(random) * 2.0f, spread(random)};
    object.localRotation = glm::angleAxis(unit(random) * 6.28f, glm::normalize(glm::vec3(unit(random), 1, 0.3f)));
    Collider* collider = nullptr;
    switch (i % 3) {
      case 0:
        collider = &object.AddComponent<BoxCollider>();
        static_cast<BoxCollider*>(collider)->size = {3, 0.5f, 1};
        break;
      case 1:
        collider = &object.AddComponent<SphereCollider>();
        break;
      default:
        collider = &object.AddComponent<CapsuleCollider>();
        break;
    }
    all.push_back(collider);
  }
  // One collider far larger than a cell, which the grid keeps apart.
  GameObject& ground = scene.CreateObject("ground");
  ground.localPosition = {0.0f, -1.0f, 0.0f};
  ground.AddComponent<BoxCollider>().size = {100.0f, 0.5f, 100.0f};
  all.push_back(ground.GetComponent<BoxCollider>());

  Physics& physics = scene.System<Physics>();
  std::vector<Collider*> found;
  const platform::LayerMask masks[] = {Layers::ALL, Layers::DEFAULT_RAYCAST, Layers::GetMask({"Ignore Raycast"}),
                                       Layers::GetMask({"Default", "UI"})};
  // Both bounds are inclusive, so size() - 2 leaves out the last entry, the ground. It therefore
  // stays enabled on its layer while the others are switched.
  std::uniform_int_distribution<std::size_t> pick(0, all.size() - 2);
  for (int q = 0; q < 200; ++q) {
    // Switches accumulate from query to query instead of being undone, so the grid is tested after
    // a long history of removals and returns. A collider picked twice in one round ends as it
    // began.
    for (int change = 0; change < 12; ++change) {
      Collider& collider = *all[pick(random)];
      collider.SetEnabled(!collider.IsEnabled());
    }
    if (q % 10 == 0) all[pick(random)]->GetGameObject()->SetLayer(layers[q % 5]);
    const platform::LayerMask mask = masks[q % 4];
    const glm::vec3 center{spread(random), unit(random) * 2.0f, spread(random)};
    const float radius = 0.5f + unit(random) * 10.0f;
    std::vector<Collider*> expected;
    // The reference result comes from each collider's own shape without the grid. Looking at the
    // enabled flag and the layer is enough here because no object is made inactive, and no
    // transform changes inside the loop.
    for (Collider* collider : all)
      if (collider->IsEnabled() && Layers::InMask(collider->Layer(), mask) &&
          collider->WorldShape().OverlapsSphere(center, radius))
        expected.push_back(collider);
    found.clear();
    physics.OverlapSphere(center, radius, found, mask);
    ASSERT_THAT(found, UnorderedElementsAreArray(expected)) << "query " << q;

    // The rays start at height 5, above the shapes, and never point upwards, so none begins inside
    // a collider, where a box reports no hit.
    const Ray ray{{spread(random), 5.0f, spread(random)},
                  glm::normalize(glm::vec3(spread(random), -unit(random) * 20.0f, spread(random)))};
    float nearest = std::numeric_limits<float>::infinity();
    Collider* nearestCollider = nullptr;
    for (Collider* collider : all) {
      float distance;
      glm::vec3 normal;
      // The order of the conditions matters: distance is unset until Raycast has returned true, so
      // the comparison with nearest must come last.
      if (collider->IsEnabled() && Layers::InMask(collider->Layer(), mask) &&
          collider->WorldShape().Raycast(ray, 1e9f, distance, normal) && distance < nearest) {
        nearest = distance;
        nearestCollider = collider;
      }
    }
    RaycastHit hit;
    // A one-slot buffer asks for the nearest hit alone, and the returned count, 1 or 0, must match
    // whether the plain loop found anything.
    ASSERT_EQ(physics.RaycastNonAlloc(ray, &hit, 1, 1e9f, mask) == 1, nearestCollider != nullptr) << "ray " << q;
    if (nearestCollider) {
      EXPECT_EQ(hit.collider, nearestCollider) << "ray " << q;
    }
  }
}

// The tile is moved away and back, with SyncTransforms making the first move visible and a frame
// the second. A shift of 5 takes it well clear of the ray, as it reaches only 0.5 from its centre.
TEST(PhysicsQueries, SeeAColliderMovedInTheNextFrameOrAfterSyncTransforms) {
  Scene scene;
  BoxCollider& tile = AddTile(scene, {0.0f, 0.0f, 0.0f});
  Physics& physics = scene.System<Physics>();
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Down(0.0f, 0.0f), hit));

  tile.GetGameObject()->localPosition = {5.0f, 0.0f, 0.0f};
  physics.SyncTransforms();
  EXPECT_FALSE(physics.Raycast(Down(0.0f, 0.0f), hit));

  tile.GetGameObject()->localPosition = {0.0f, 0.0f, 0.0f};
  scene.RunFrame(kFrame);
  EXPECT_TRUE(physics.Raycast(Down(0.0f, 0.0f), hit));
}

// Shapes are worked out again only for colliders whose source changed: each way a collider can come to stand
// elsewhere must be seen, also when everything else in its bucket stays put.
TEST(PhysicsQueries, SeeEveryWayAColliderComesToStandElsewhereWhileItsNeighboursStayPut) {
  struct Case {
    const char* change;
    // Each change receives the same four arguments and uses the one it needs. The lambdas capture
    // nothing, which is what lets them convert to a plain function pointer.
    void (*apply)(GameObject& holder, GameObject& object, BoxCollider& box, GameObject& elsewhere);
  };
  // Each change must uncover the point (0.4, 0.4) in x and z. The holder's turn carries the tile
  // to (2, 0, -2), its shrinking brings the tile to z = -1.8, and a box size of 0.1 reaches only
  // 0.05 from the centre. Passing false to SetParent keeps the local position, so the tile lands
  // at (5, 0, 2).
  const Case cases[] = {
      {"its object moves", [](GameObject&, GameObject& o, BoxCollider&, GameObject&) { o.localPosition.x = 5.0f; }},
      {"its parent moves", [](GameObject& h, GameObject&, BoxCollider&, GameObject&) { h.localPosition.x = 5.0f; }},
      {"its parent turns",
       [](GameObject& h, GameObject&, BoxCollider&, GameObject&) {
         h.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
       }},
      {"its parent shrinks",
       [](GameObject& h, GameObject&, BoxCollider&, GameObject&) { h.localScale = glm::vec3(0.1f); }},
      {"its centre moves", [](GameObject&, GameObject&, BoxCollider& b, GameObject&) { b.center.x = 5.0f; }},
      {"its size shrinks", [](GameObject&, GameObject&, BoxCollider& b, GameObject&) { b.size = glm::vec3(0.1f); }},
      {"it changes parent", [](GameObject&, GameObject& o, BoxCollider&, GameObject& e) { o.SetParent(&e, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Scene scene;
    // These neighbours at x = -3, -6 and -9 never move, so a change must be noticed from the one
    // collider concerned.
    for (int i = 1; i <= 3; ++i) AddTile(scene, {-3.0f * static_cast<float>(i), 0.0f, 0.0f});
    // The tile stands at the origin, two units along its holder's forward.
    GameObject& holder = scene.CreateObject("holder");
    holder.localPosition = {0.0f, 0.0f, -2.0f};
    GameObject& elsewhere = scene.CreateObject("elsewhere");
    elsewhere.localPosition = {5.0f, 0.0f, 0.0f};
    GameObject& object = scene.CreateObject("tile", &holder);
    object.localPosition = {0.0f, 0.0f, 2.0f};
    auto& box = object.AddComponent<BoxCollider>();
    box.size = {1.0f, 0.2f, 1.0f};
    Physics& physics = scene.System<Physics>();
    // Near a corner of the tile, which a smaller tile no longer covers.
    const glm::vec3 corner(0.4f, 0.0f, 0.4f);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Down(corner.x, corner.z), hit));
    // A frame without any change runs first, so that the change is applied to a placement already
    // queried and carried over.
    scene.RunFrame(kFrame);
    ASSERT_TRUE(physics.Raycast(Down(corner.x, corner.z), hit));

    c.apply(holder, object, box, elsewhere);
    physics.SyncTransforms();
    EXPECT_FALSE(physics.Raycast(Down(corner.x, corner.z), hit));
    std::vector<Collider*> found;
    // The overlap query is checked as well as the ray, so that neither can keep finding the old
    // shape.
    physics.OverlapSphere(corner, 0.05f, found);
    EXPECT_THAT(found, IsEmpty());
  }
}

// Versions are compared only for equality, and nothing is assumed about their size or order. A
// frame without changes must keep the number, so a caller can tell from it that nothing has moved.
// Putting a collider in another query group also has to give a new number, although its shape
// stays where it was.
TEST(PhysicsQueries, PlacementsKeepTheirVersionWhileNothingMovesAndTakeANewOneWhenSomethingDoes) {
  Scene scene;
  AddTile(scene, {0.0f, 0.0f, 0.0f});
  BoxCollider& moving = AddTile(scene, {3.0f, 0.0f, 0.0f});
  Physics& physics = scene.System<Physics>();
  const std::uint64_t first = physics.PlacementsVersion(Layers::ALL);
  scene.RunFrame(kFrame);
  EXPECT_EQ(physics.PlacementsVersion(Layers::ALL), first);

  moving.GetGameObject()->localPosition.z = 1.0f;
  scene.RunFrame(kFrame);
  const std::uint64_t moved = physics.PlacementsVersion(Layers::ALL);
  EXPECT_NE(moved, first);

  moving.SetQueryGroup(2);
  scene.RunFrame(kFrame);
  EXPECT_NE(physics.PlacementsVersion(Layers::ALL), moved);
}

// The scales multiply per axis: x is 1 * 2 * 1 = 2, y is 0.5 * 1 * 3 = 1.5 and z stays 4. These
// values are exact in floating point, so plain equality works.
TEST(PhysicsBoxSize, IsTheBoxScaledByItsObjectAndParents) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.localScale = {2.0f, 1.0f, 1.0f};
  GameObject& child = scene.CreateObject("child", &parent);
  child.localScale = {1.0f, 3.0f, 1.0f};
  auto& box = child.AddComponent<BoxCollider>();
  box.size = {1.0f, 0.5f, 4.0f};
  EXPECT_EQ(box.BoxSize(), glm::vec3(2.0f, 1.5f, 4.0f));
}

// Writes down each trigger contact its object hears of, as "own object<other object".
class ContactLog : public platform::Component {
 public:
  explicit ContactLog(std::vector<std::string>* journal) : journal(journal) {}
  void OnTriggerBegin(Collider& other) override {
    journal->push_back(GetGameObject()->name + "<" + other.GetGameObject()->name);
  }
  std::vector<std::string>* journal;
};

// Member order matters. The journal comes before the scene, so it is destroyed after the
// components that point to it, and the scene comes before the two references initialised from it.
// Those components hold the journal's address, so an instance must stay where it was built.
struct TriggerScene {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& body = scene.CreateObject("body");
  GameObject& volume = scene.CreateObject("volume");

  TriggerScene() {
    body.AddComponent<PhysicsBody>();
    body.AddComponent<CapsuleCollider>();
    body.AddComponent<ContactLog>(&journal);
    // The capsule's radius and half the box's width are both 0.5, so the two overlap when the
    // volume's x is within 1 of the body. At 5 they start well apart.
    volume.localPosition = {5.0f, 0.0f, 0.0f};
    volume.AddComponent<BoxCollider>().isTrigger = true;
    volume.AddComponent<ContactLog>(&journal);
  }
  // Each frame lasts one fixed step, so frames is also the number of contact checks made after the
  // move. More than one shows that a lasting overlap is not reported again.
  void MoveVolumeTo(float x, int frames = 1) {
    volume.localPosition.x = x;
    for (int i = 0; i < frames; ++i) scene.RunFrame(kFrame);
  }
};

// Moving from 0.6 to 0.2 stays within the same overlap and adds nothing. The step at 5 ends the
// contact, so the return to 0 counts as a new one.
TEST(PhysicsTriggers, ABeginIsReportedOnceToBothObjectsPerOverlap) {
  TriggerScene t;
  t.MoveVolumeTo(5.0f);
  EXPECT_THAT(t.journal, IsEmpty());
  t.MoveVolumeTo(0.6f, 3);
  t.MoveVolumeTo(0.2f, 3);  // still overlapping: nothing new
  EXPECT_THAT(t.journal, ElementsAre("body<volume", "volume<body"));
  t.MoveVolumeTo(5.0f);
  t.MoveVolumeTo(0.0f);
  EXPECT_THAT(t.journal, ElementsAre("body<volume", "volume<body", "body<volume", "volume<body"));
}

TEST(PhysicsTriggers, AVolumeShownOrEnabledWhileOverlappingBeginsAgain) {
  TriggerScene t;
  t.MoveVolumeTo(0.0f, 2);
  t.journal.clear();

  // The frame between hiding and showing lets a fixed step see the volume gone.
  t.volume.SetActive(false);
  t.scene.RunFrame(kFrame);
  t.volume.SetActive(true);
  t.scene.RunFrame(kFrame);
  EXPECT_THAT(t.journal, ElementsAre("body<volume", "volume<body"));

  // Hidden and shown again between two fixed steps counts as well.
  t.journal.clear();
  // No step runs between the two calls, so the next one finds the volume enabled and in the same
  // place, yet the contact must begin anew.
  t.volume.GetComponent<BoxCollider>()->SetEnabled(false);
  t.volume.GetComponent<BoxCollider>()->SetEnabled(true);
  t.scene.RunFrame(kFrame);
  EXPECT_THAT(t.journal, ElementsAre("body<volume", "volume<body"));
}

TEST(PhysicsTriggers, NeedAPhysicsBodyOnOneSideAndNotTheSameOnBoth) {
  TriggerScene t;
  // The capsule and the volume still overlap, so only the lack of a body on either side can keep
  // the journal empty.
  t.scene.DestroyImmediate(*t.body.GetComponent<PhysicsBody>());
  t.MoveVolumeTo(0.0f, 2);
  EXPECT_THAT(t.journal, IsEmpty());

  // A volume that is part of the body (a child of it) does not touch its own body.
  t.body.AddComponent<PhysicsBody>();
  t.volume.SetParent(&t.body);
  t.scene.RunFrame(kFrame);
  EXPECT_THAT(t.journal, IsEmpty());
  // Detaching the volume moves nothing. The overlap that was ignored within one body now lies
  // between two objects and has to be reported.
  t.volume.SetParent(nullptr);
  t.scene.RunFrame(kFrame);
  EXPECT_THAT(t.journal, ElementsAre("body<volume", "volume<body"));
}

TEST(PhysicsTriggers, RemovingCollidersAndObjectsWhileContactsAreReportedIsSafe) {
  // The first volume's listener destroys the body and a second volume at once.
  struct Destroyer : platform::Component {
    platform::Ref<GameObject> victim;
    platform::Ref<GameObject> other;
    void OnTriggerBegin(Collider&) override {
      if (victim) GetScene().DestroyImmediate(*victim);
      if (other) GetScene().DestroyImmediate(*other->GetComponent<BoxCollider>());
    }
    void VisitReferences(platform::RefVisitor& visit) override { visit(victim)(other); }
  };
  TriggerScene t;
  GameObject& second = t.scene.CreateObject("second");
  second.AddComponent<BoxCollider>().isTrigger = true;
  second.AddComponent<ContactLog>(&t.journal);
  auto& destroyer = t.volume.AddComponent<Destroyer>();
  destroyer.victim = &t.body;
  destroyer.other = &second;
  // The body and the second volume both stand at the origin, so this one step brings the body into
  // contact with both volumes, and the first report destroys the parties to the second.
  t.MoveVolumeTo(0.0f, 1);
  // The capsule went with the body and the second volume lost its box, which leaves the first
  // volume's box as the only collider.
  EXPECT_EQ(t.scene.System<Physics>().ColliderCount(), 1u);
  // Further steps must run without the destroyed colliders and add nothing to the journal.
  t.MoveVolumeTo(0.0f, 2);
  // The body heard of the first contact before its volume's listener destroyed it; the second never began.
  EXPECT_THAT(t.journal, ElementsAre("body<volume", "volume<body"));
}

}  // namespace
