// The scene's physics queries (sphere overlap, ray casts) and trigger contacts over its colliders.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/Bounds.h"
#include "platform/Collider.h"
#include "platform/ColliderShape.h"
#include "platform/Layers.h"
#include "platform/Ray.h"
#include "platform/RaycastHit.h"
#include "platform/Ref.h"
#include "platform/SceneSystem.h"
#include "platform/UniformGrid.h"

namespace platform {

class Component;
class GameObject;
class PhysicsBody;
class Scene;

// Queries see a collider where it stood at the first query of the current stretch of the frame (a new
// frame, each fixed step, the per-frame steps after agents moved) that looked at its layer, or after a
// collider on its layer was added, removed, shown or hidden; code that moves colliders and queries them again within
// one stretch calls SyncTransforms in between. A change of layer is seen at once; trigger flags are read
// as they are now.
class Physics final : public SceneSystem {
 public:
  // Whether queries also find trigger volumes.
  bool queriesHitTriggers = true;
  // Side of a broad-phase cell in world units; grown when the colliders spread very far.
  float cellSize = 2.0f;

  explicit Physics(Scene& scene);
  ~Physics() override;

  // Nearest hit; by default unlimited and against every layer but "Ignore Raycast".
  [[nodiscard]] bool Raycast(const Ray& ray, RaycastHit& hit,
                             float maxDistance = std::numeric_limits<float>::infinity(),
                             LayerMask mask = Layers::DEFAULT_RAYCAST);
  // Hits nearest first into the caller's buffer, without allocating; the count written.
  int RaycastNonAlloc(const Ray& ray, RaycastHit* results, int capacity, float maxDistance, LayerMask mask);
  // Appends every collider overlapping the sphere (touching counts), in an order fixed by the scene's history.
  void OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& out, LayerMask mask = Layers::ALL);
  // The following queries take the colliders' current placements.
  void SyncTransforms() { ++stretch; }

  // Which placements the queries on the layers of `mask` read now: a number that changes whenever they
  // start to read others, so what is derived from them knows when to derive it again.
  std::uint64_t PlacementsVersion(LayerMask mask);
  // Every collider on the layers of `mask` with its bounds and query group, as the queries see them now.
  template <class Visit>
  void ForEachCollider(LayerMask mask, const Visit& visit);

  // Colliders that are enabled on active objects: the ones queries can find.
  std::size_t ColliderCount() const { return registered; }

  ServiceOrder Order() const override { return ServiceOrder::PHYSICS; }
  void OnAfterFixedStep(const GameTime&) override;
  void OnBeforeUpdate(const GameTime&) override;

 private:
  friend class Collider;

  struct Entry {
    Collider* collider;  // null once it left, until the holes are closed
    int queryGroup;
    int bucket;
    ColliderShape shape;
    std::uint64_t serial;
  };
  // Colliders are sorted into one broad phase per layer, so a query visits only the layers it asks
  // for; the last bucket holds objects on numbers outside the layers, which only trigger contacts see.
  static constexpr int BUCKETS = Layers::COUNT + 1;
  using BucketMask = std::uint64_t;
  static constexpr BucketMask ALL_BUCKETS = (BucketMask{1} << BUCKETS) - 1;
  struct Contact {
    std::uint64_t first;
    std::uint64_t second;
    bool operator<(const Contact& o) const { return first != o.first ? first < o.first : second < o.second; }
    bool operator==(const Contact& o) const { return first == o.first && second == o.second; }
  };
  struct Began {
    Ref<Collider> first;
    Ref<Collider> second;
  };
  // What an entry's shape was worked out from, bit for bit: the collider's measures and the placement of its
  // object and of every ancestor. The same source gives the same shape, so a refresh works out only the shapes
  // whose source changed, and a bucket where none did (the board's tiles) keeps its grid.
  struct Placement {
    const GameObject* object;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };
  struct ShapeSource {
    static constexpr int MAX_DEPTH = 8;  // a collider deeper in the hierarchy is worked out at every refresh
    Collider::Measures measures{};
    std::array<Placement, MAX_DEPTH> chain{};
    int depth = 0;  // 0 until taken
    // Refreshes in a row at which it had changed: past a few, a collider counts as on the move and is worked out
    // again without comparing, compared at only one refresh in COMPARED_WHILE_MOVING to see whether it came to rest.
    int changes = 0;
  };
  static constexpr int MOVING_AFTER_CHANGES = 4;
  static constexpr int COMPARED_WHILE_MOVING = 8;

  static int BucketOf(const Collider& collider);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void QueryGroupChanged(const Collider& collider);
  // The entries, with the placements of the buckets in `buckets` brought up to the current stretch.
  const std::vector<Entry>& Snapshot(BucketMask buckets);
  void RebuildEntries();
  void RefreshBucket(std::size_t bucket);
  // Grids are built only for the queries that walk them, once the placements they hold have changed.
  void BuildStaleGrids(BucketMask buckets);
  // Takes the entry's source as it is now: whether it differs from the one its shape was worked out from.
  bool SourceChanged(std::size_t index);
  bool Accepts(const Entry& entry) const;
  std::uint32_t NextStamp();
  bool FirstVisit(int index, std::uint32_t stamp);
  // Calls `visit` with the grid of every occupied bucket in `buckets`.
  template <class Visit>
  void ForEachGrid(BucketMask buckets, const Visit& visit) const;
  // Entries of the buckets that the broad phase finds in the box, each once.
  template <class Visit>
  void ForEachNear(const Bounds& box, BucketMask buckets, const Visit& visit);
  // Offers each entry of the layers in `mask` that the ray reaches within `maxDistance`, cell by cell;
  // `farthest` says how far hits still matter, so the walk stops early.
  template <class Offer, class Farthest>
  void ForEachAlongRay(const Ray& ray, float maxDistance, LayerMask mask, const Offer& offer, const Farthest& farthest);
  void FindContacts(std::vector<Contact>& out);
  void ReportContacts();

  Scene& scene;
  // One entry per enabling, in the order of enabling (each with a new serial); a collider's slot is its place.
  std::vector<Entry> entries;
  std::vector<Bounds> entryBounds;
  std::vector<ShapeSource> sources;   // per entry
  std::vector<std::uint32_t> stamps;  // per entry: the query that last saw it
  std::uint32_t queryStamp = 0;
  std::uint64_t nextSerial = 1;
  std::size_t registered = 0;
  std::size_t holes = 0;  // entries whose collider left
  std::uint64_t entriesLayerChanges = 0;
  std::array<std::vector<int>, BUCKETS> bucketEntries;
  std::array<UniformGrid, BUCKETS> grids;
  BucketMask occupied = 0;
  // Stretches of the frame: placements read in an earlier one are out of date.
  std::uint64_t stretch = 1;
  std::int64_t stretchFrame = -1;
  std::array<std::uint64_t, BUCKETS> bucketStretch{};  // when each bucket's placements were read
  std::array<std::uint64_t, BUCKETS> bucketVersion{};
  // Members came, went or changed query group since the bucket was last read.
  std::array<bool, BUCKETS> bucketMembersChanged{};
  std::array<float, BUCKETS> gridCellSize{};  // the cell size each grid was built with
  std::array<bool, BUCKETS> gridStale{};
  // Trigger contacts test every collider's box while the triggers are no more than this.
  static constexpr std::size_t TRIGGERS_TESTING_EVERY_COLLIDER = 16;
  std::vector<std::size_t> triggers;  // entries, while contacts are found
  std::uint64_t versions = 0;

  std::vector<Contact> contacts;  // overlapping pairs after the last fixed step
  std::vector<Contact> nextContacts;
  std::vector<Began> began;
  std::vector<std::shared_ptr<Component>> receivers;
};

template <class Visit>
void Physics::ForEachCollider(LayerMask mask, const Visit& visit) {
  const auto& snapshot = Snapshot(mask);
  for (int layer = 0; layer < Layers::COUNT; ++layer) {
    if (!Layers::InMask(layer, mask)) continue;
    for (int index : bucketEntries[static_cast<std::size_t>(layer)]) {
      const Entry& entry = snapshot[static_cast<std::size_t>(index)];
      visit(*entry.collider, entryBounds[static_cast<std::size_t>(index)], entry.queryGroup);
    }
  }
}

}  // namespace platform
