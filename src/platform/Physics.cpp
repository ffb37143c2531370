/*
 * Answers ray casts and sphere overlaps over the scene's enabled colliders and finds the trigger
 * pairs that start touching in a fixed step. Colliders sit in one list in order of enabling and
 * are sorted by layer into buckets, each with its own grid. A query first calls Snapshot, which
 * re-reads outdated buckets and marks their grids stale, then has those grids rebuilt, and finally
 * tests the candidates they yield against the exact shapes. That order matters, because grids are
 * built from the bounds the last Snapshot left. Entries, bounds, sources and stamps are parallel
 * arrays indexed by a collider's slot.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace platform {

Physics::Physics(Scene& owner) : scene(owner) {}

// Clears the back pointers, so a collider that outlives this object does not keep a dangling one.
Physics::~Physics() {
  for (const Entry& entry : entries)
    if (entry.collider) {
      entry.collider->physics = nullptr;
      entry.collider->slot = -1;
    }
}

// Negative and too large layer numbers share the last bucket, so the result is a valid index into
// the per-bucket arrays.
int Physics::BucketOf(const Collider& collider) {
  const int layer = collider.Layer();
  return layer >= 0 && layer < Layers::COUNT ? layer : BUCKETS - 1;
}

// Colliders come and go all through a battle (arrows, swings); only their own bucket is read again.
void Physics::Register(Collider& collider) {
  collider.physics = this;
  collider.slot = static_cast<int>(entries.size());
  const int bucket = BucketOf(collider);
  entries.push_back({&collider, collider.QueryGroup(), bucket, {}, nextSerial++});
  entryBounds.emplace_back();
  sources.emplace_back();
  // Zero means not seen by a query yet; NextStamp never hands it out.
  stamps.push_back(0);
  bucketEntries[static_cast<std::size_t>(bucket)].push_back(collider.slot);
  occupied |= BucketMask{1} << bucket;
  // The current stretch starts at 1 and only grows, so 0 forces the bucket to be read at the next
  // Snapshot that asks for it. Until then the new entry has only a default shape.
  bucketStretch[static_cast<std::size_t>(bucket)] = 0;
  bucketMembersChanged[static_cast<std::size_t>(bucket)] = true;
  ++registered;
}

// Leaves a hole instead of erasing, so the slots of the other colliders stay right. The index
// remains in its bucket until RefreshBucket drops it.
void Physics::Unregister(Collider& collider) {
  Entry& entry = entries[static_cast<std::size_t>(collider.slot)];
  entry.collider = nullptr;
  bucketStretch[static_cast<std::size_t>(entry.bucket)] = 0;
  bucketMembersChanged[static_cast<std::size_t>(entry.bucket)] = true;
  collider.physics = nullptr;
  collider.slot = -1;
  --registered;
  ++holes;
}

void Physics::QueryGroupChanged(const Collider& collider) {
  Entry& entry = entries[static_cast<std::size_t>(collider.slot)];
  entry.queryGroup = collider.QueryGroup();
  // What is derived from the placements derives the groups too: the next read starts a new version.
  bucketMembersChanged[static_cast<std::size_t>(entry.bucket)] = true;
}

// Returns the live list with its holes, so a caller that walks it whole must check each collider
// for null.
const std::vector<Physics::Entry>& Physics::Snapshot(BucketMask buckets) {
  // Holes are closed once they are as many as the colliders, so a removal costs a constant share.
  if (entriesLayerChanges != scene.LayerChanges() || holes > registered) RebuildEntries();
  // A new frame opens a new stretch by itself, without a call to SyncTransforms.
  if (stretchFrame != scene.Time().frameCount) {
    stretchFrame = scene.Time().frameCount;
    ++stretch;
  }
  // Clearing the lowest set bit each round visits only the requested buckets: 0b1010 gives 1, then
  // 3.
  for (BucketMask left = buckets; left != 0; left &= left - 1) {
    const auto bucket = static_cast<std::size_t>(std::countr_zero(left));
    if (bucket < BUCKETS && bucketStretch[bucket] != stretch) RefreshBucket(bucket);
  }
  return entries;
}

// Closes the holes in place and sorts the colliders into buckets by their present layers. The
// order of enabling is kept, which ties between ray hits and the search by serial in
// OnAfterFixedStep rely on.
void Physics::RebuildEntries() {
  // Shapes, bounds and their sources move along with their entries: only the grids are built anew.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].collider) continue;
    if (kept != i) {
      entries[kept] = entries[i];
      entryBounds[kept] = entryBounds[i];
      sources[kept] = sources[i];
    }
    ++kept;
  }
  entries.resize(kept);
  entryBounds.resize(kept);
  sources.resize(kept);
  holes = 0;
  for (auto& members : bucketEntries) members.clear();
  occupied = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry& entry = entries[i];
    entry.collider->slot = static_cast<int>(i);
    entry.bucket = BucketOf(*entry.collider);
    bucketEntries[static_cast<std::size_t>(entry.bucket)].push_back(static_cast<int>(i));
    occupied |= BucketMask{1} << entry.bucket;
  }
  // Indices now mean other entries, so old stamps are worthless; every bucket is also forced
  // through a refresh that marks its grid stale.
  stamps.assign(entries.size(), 0);
  queryStamp = 0;
  bucketStretch.fill(0);
  bucketMembersChanged.fill(true);
  entriesLayerChanges = scene.LayerChanges();
}

void Physics::RefreshBucket(std::size_t bucket) {
  auto& members = bucketEntries[bucket];
  // Must come before the loop below, which dereferences the collider of each member.
  std::erase_if(members, [&](int index) { return !entries[static_cast<std::size_t>(index)].collider; });
  if (members.empty()) occupied &= ~(BucketMask{1} << bucket);
  bool changed = bucketMembersChanged[bucket];
  for (int index : members) {
    ShapeSource& source = sources[static_cast<std::size_t>(index)];
    // Four changes in a row bring the count to 4. From there it runs up to 11 and wraps to 4, and
    // only at 8 is the source compared, so seven refreshes in eight skip the comparison.
    const bool moving = source.changes >= MOVING_AFTER_CHANGES && source.changes % COMPARED_WHILE_MOVING != 0;
    if (!moving && !SourceChanged(static_cast<std::size_t>(index))) {
      source.changes = 0;
      continue;
    }
    // Counted round while on the move, so the count never runs over.
    source.changes =
        source.changes + 1 == MOVING_AFTER_CHANGES + COMPARED_WHILE_MOVING ? MOVING_AFTER_CHANGES : source.changes + 1;
    Entry& entry = entries[static_cast<std::size_t>(index)];
    entry.shape = entry.collider->WorldShape();
    entryBounds[static_cast<std::size_t>(index)] = entry.shape.WorldBounds();
    changed = true;
  }
  bucketStretch[bucket] = stretch;
  // With nothing changed the grid and the version stay as they are, but the bucket still counts as
  // read in this stretch.
  if (!changed) return;
  gridStale[bucket] = true;
  bucketMembersChanged[bucket] = false;
  // One counter serves all buckets, so a change anywhere exceeds every earlier version. With
  // buckets at 5 and 7, a change in the first makes it 8 and the maximum in PlacementsVersion
  // moves; a counter of its own would give 6 and go unnoticed.
  bucketVersion[bucket] = ++versions;
}

void Physics::BuildStaleGrids(BucketMask buckets) {
  for (BucketMask left = buckets; left != 0; left &= left - 1) {
    const auto bucket = static_cast<std::size_t>(std::countr_zero(left));
    if (bucket >= BUCKETS || (!gridStale[bucket] && gridCellSize[bucket] == cellSize)) continue;
    const auto& members = bucketEntries[bucket];
    // A bucket that has just emptied is built once more to clear its grid; one that was already
    // empty is skipped.
    if (!members.empty() || !grids[bucket].Empty()) grids[bucket].Build(entryBounds, members, cellSize);
    gridCellSize[bucket] = cellSize;
    gridStale[bucket] = false;
  }
}

bool Physics::SourceChanged(std::size_t index) {
  // Padding bytes would make memcmp report differences at random, so the struct must be exactly a
  // pointer and 3 + 4 + 3 floats.
  static_assert(sizeof(Placement) == sizeof(const GameObject*) + 10 * sizeof(float), "placements compare bytewise");
  const Collider& collider = *entries[index].collider;
  ShapeSource& source = sources[index];
  bool changed = false;
  const Collider::Measures measures = collider.ShapeMeasures();
  if (std::memcmp(&measures, &source.measures, sizeof measures) != 0) {
    source.measures = measures;
    changed = true;
  }
  int depth = 0;
  for (const GameObject* object = collider.GetGameObject(); object; object = object->Parent()) {
    // The collider's own object counts too, so the ninth object in the chain ends up here. Depth 0
    // matches no real chain, so a later, shorter one is seen as changed.
    if (depth == ShapeSource::MAX_DEPTH) {
      source.depth = 0;
      return true;
    }
    const Placement now{object, object->localPosition, object->localRotation, object->localScale};
    Placement& taken = source.chain[static_cast<std::size_t>(depth++)];
    // No early return on a difference: the rest of the chain must be stored as well for the next
    // comparison.
    if (std::memcmp(&now, &taken, sizeof now) != 0) {
      taken = now;
      changed = true;
    }
  }
  // Losing a topmost ancestor leaves the remaining placements equal, so only the depth reveals it.
  if (depth != source.depth) {
    source.depth = depth;
    changed = true;
  }
  return changed;
}

std::uint64_t Physics::PlacementsVersion(LayerMask mask) {
  Snapshot(mask);
  std::uint64_t newest = 0;
  for (LayerMask left = mask; left != 0; left &= left - 1)
    newest = std::max(newest, bucketVersion[static_cast<std::size_t>(std::countr_zero(left))]);
  return newest;
}

std::uint32_t Physics::NextStamp() {
  // When the counter wraps to 0, old stamps could match new ones, so they are wiped and counting
  // restarts at 1.
  if (++queryStamp == 0) {
    std::fill(stamps.begin(), stamps.end(), 0);
    queryStamp = 1;
  }
  return queryStamp;
}

// A collider can turn up in several cells; the stamp lets it through once per query.
bool Physics::FirstVisit(int index, std::uint32_t stamp) {
  std::uint32_t& seen = stamps[static_cast<std::size_t>(index)];
  if (seen == stamp) return false;
  seen = stamp;
  return true;
}

bool Physics::Accepts(const Entry& entry) const { return queriesHitTriggers || !entry.collider->isTrigger; }

template <class Visit>
void Physics::ForEachGrid(BucketMask buckets, const Visit& visit) const {
  for (BucketMask left = buckets & occupied; left != 0; left &= left - 1)
    visit(grids[static_cast<std::size_t>(std::countr_zero(left))]);
}

template <class Visit>
void Physics::ForEachNear(const Bounds& box, BucketMask buckets, const Visit& visit) {
  BuildStaleGrids(buckets);
  const std::uint32_t stamp = NextStamp();
  ForEachGrid(buckets, [&](const UniformGrid& grid) {
    grid.Query(box, [&](int index) {
      if (FirstVisit(index, stamp)) visit(index);
    });
  });
}

template <class Offer, class Farthest>
void Physics::ForEachAlongRay(const Ray& ray, float maxDistance, LayerMask mask, const Offer& offer,
                              const Farthest& farthest) {
  BuildStaleGrids(mask);
  const std::uint32_t stamp = NextStamp();
  ForEachGrid(mask, [&](const UniformGrid& grid) {
    // Oversized items are offered before the walk, so their hits can already shorten it.
    for (const UniformGrid::Item& item : grid.Oversized())
      if (FirstVisit(item.index, stamp)) offer(item.index);
    grid.Traverse(ray, maxDistance,
                  [&](const UniformGrid::Item* first, const UniformGrid::Item* last, float enterDistance) {
                    // Strictly greater, so a cell entered exactly at the farthest kept hit is
                    // still searched and a tie there can be settled by slot.
                    if (enterDistance > farthest()) return false;
                    for (const UniformGrid::Item* item = first; item != last; ++item)
                      if (FirstVisit(item->index, stamp)) offer(item->index);
                    return true;
                  });
  });
}

// On a miss `hit` is left untouched.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
  return RaycastNonAlloc(ray, &hit, 1, maxDistance, mask) == 1;
}

int Physics::RaycastNonAlloc(const Ray& ray, RaycastHit* results, int capacity, float maxDistance, LayerMask mask) {
  const float length = glm::length(ray.direction);
  // The negated comparisons turn away NaN as well as a zero direction or a negative distance.
  if (capacity <= 0 || !(length > 0.0f) || !(maxDistance >= 0.0f)) return 0;
  // Distances are in world units whatever the length of the direction: along (0, 0, 2) a hit five
  // units away reports 5, not 2.5.
  const Ray unit{ray.origin, ray.direction / length};
  const auto& snapshot = Snapshot(mask);
  int count = 0;
  // Hits tie on distance in the order the colliders were enabled, so results do not depend on the grid.
  const auto before = [](float distance, const Collider* collider, const RaycastHit& other) {
    return distance < other.distance || (distance == other.distance && collider->slot < other.collider->slot);
  };
  const auto farthest = [&] { return count < capacity ? maxDistance : results[capacity - 1].distance; };
  ForEachAlongRay(
      unit, maxDistance, mask,
      [&](int index) {
        const Entry& entry = snapshot[static_cast<std::size_t>(index)];
        float distance;
        glm::vec3 normal;
        if (!Accepts(entry) || !entry.shape.Raycast(unit, maxDistance, distance, normal)) return;
        if (count == capacity && !before(distance, entry.collider, results[capacity - 1])) return;
        // Insertion from the back, overwriting the farthest hit when full. With capacity 2 holding
        // 3 and 7, a hit at 5 replaces the 7; one at 2 shifts the 3 back and drops the 7.
        int place = count < capacity ? count++ : capacity - 1;
        for (; place > 0 && before(distance, entry.collider, results[place - 1]); --place)
          results[place] = results[place - 1];
        results[place] = {entry.collider, unit.At(distance), normal, distance};
      },
      farthest);
  return count;
}

void Physics::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& out, LayerMask mask) {
  const auto& snapshot = Snapshot(mask);
  // The cube around the sphere only picks candidates: with radius 1, a point at 0.9 on each axis
  // is inside the cube but about 1.56 away.
  ForEachNear({center - radius, center + radius}, mask, [&](int index) {
    const Entry& entry = snapshot[static_cast<std::size_t>(index)];
    if (Accepts(entry) && entry.shape.OverlapsSphere(center, radius)) out.push_back(entry.collider);
  });
}

void Physics::FindContacts(std::vector<Contact>& out) {
  out.clear();
  const auto& snapshot = Snapshot(ALL_BUCKETS);
  triggers.clear();
  for (std::size_t i = 0; i < snapshot.size(); ++i)
    if (snapshot[i].collider && snapshot[i].collider->isTrigger) triggers.push_back(i);
  // The pairs come out sorted, so the broad phase is a matter of cost only: a few triggers (a battle's swings
  // and arrows) test every collider's box, cheaper than sorting every collider into the grids at each step.
  const bool testEveryCollider = triggers.size() <= TRIGGERS_TESTING_EVERY_COLLIDER;
  for (const std::size_t i : triggers) {
    const Entry& trigger = snapshot[i];
    const PhysicsBody* triggerBody = trigger.collider->AttachedBody();
    const auto meet = [&](std::size_t index) {
      const Entry& other = snapshot[index];
      // Two triggers meet once, from the earlier; parts of one body never meet each other.
      if (other.collider == trigger.collider || (other.collider->isTrigger && other.serial < trigger.serial)) return;
      if (!trigger.shape.Overlaps(other.shape)) return;
      const PhysicsBody* otherBody = other.collider->AttachedBody();
      if ((!triggerBody && !otherBody) || triggerBody == otherBody) return;
      // Smaller serial first gives a pair one form: trigger 9 meeting collider 4 is stored as 4,
      // 9.
      out.push_back({std::min(trigger.serial, other.serial), std::max(trigger.serial, other.serial)});
    };
    if (testEveryCollider) {
      for (std::size_t index = 0; index < snapshot.size(); ++index)
        if (entryBounds[index].Intersects(entryBounds[i]) && snapshot[index].collider) meet(index);
    } else {
      ForEachNear(entryBounds[i], ALL_BUCKETS, [&](int index) { meet(static_cast<std::size_t>(index)); });
    }
  }
  // OnAfterFixedStep looks pairs up by binary search, which needs this order.
  std::sort(out.begin(), out.end());
}

void Physics::OnAfterFixedStep(const GameTime&) {
  // The fixed step may have moved objects, so placements read earlier are outdated.
  SyncTransforms();
  FindContacts(nextContacts);
  began.clear();
  const auto& snapshot = Snapshot(ALL_BUCKETS);
  const auto colliderOf = [&](std::uint64_t serial) {
    // Serials ascend along the list, and the pairs were just found in this same snapshot, so the
    // search hits. Contacts store serials because slots shift when holes are closed.
    const auto at = std::lower_bound(snapshot.begin(), snapshot.end(), serial,
                                     [](const Entry& e, std::uint64_t s) { return e.serial < s; });
    return at->collider;
  };
  // Only new pairs are reported: if 4, 9 touched before and now 4, 9 and 4, 12 do, just the latter
  // begins.
  for (const Contact& contact : nextContacts)
    if (!std::binary_search(contacts.begin(), contacts.end(), contact))
      began.push_back({Ref<Collider>(colliderOf(contact.first)), Ref<Collider>(colliderOf(contact.second))});
  std::swap(contacts, nextContacts);
  ReportContacts();
}

// Agents and first-run steps have moved things since the fixed steps.
void Physics::OnBeforeUpdate(const GameTime&) { SyncTransforms(); }

void Physics::ReportContacts() {
  // Components may remove colliders, objects or each other while they hear of a contact.
  const auto deliver = [this](const Ref<Collider>& self, const Ref<Collider>& other) {
    // Asks whether both colliders still exist and are enabled, not whether their shapes still
    // overlap.
    const auto stillTouching = [&] {
      return self && other && self->IsActiveAndEnabled() && other->IsActiveAndEnabled();
    };
    if (!stillTouching()) return;
    // A copy of shared pointers, so the loop survives changes to the component list and a removed
    // receiver lives until the loop is over.
    receivers.assign(self->GetGameObject()->Components().begin(), self->GetGameObject()->Components().end());
    for (const auto& receiver : receivers) {
      if (!stillTouching()) break;
      if (receiver->IsActiveAndEnabled()) receiver->OnTriggerBegin(*other);
    }
    receivers.clear();
  };
  for (const Began& pair : began) {
    deliver(pair.first, pair.second);
    deliver(pair.second, pair.first);
  }
  began.clear();
}

}  // namespace platform
