#include "platform/Navigation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NavigationAgent.h"
#include "platform/NavigationMesh.h"
#include "platform/NavigationMeshStore.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace platform {

namespace {

// Node pool of the query made in `Build`, which serves nearest-point lookups here; the crowd makes
// its own query for planning paths.
constexpr int kMaxSearchNodes = 2048;
constexpr float kTeleport = 1e-4f;  // an object moved further than this by someone else was put there

// No separation: it pushes with up to its weight in units per second from every agent within the query
// range, so an agent slower than that stops short of another standing at its destination. An agent without
// a destination stands its ground rather than steer around others: it is only pushed aside when touched,
// so the agents touching it are all the neighbours it needs.
void ApplySteering(dtCrowdAgentParams& params, bool walking, float maxAgentRadius) {
  // The flags are assigned whole, so calling this again after `walking` turned false also takes
  // obstacle avoidance away.
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       (walking ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
  // A walking agent of radius 0.5 looks 6 units around itself. A standing one, with a largest
  // radius of 1, looks 1.5 units, the distance between centres at which it touches the largest
  // possible neighbour.
  params.collisionQueryRange = walking ? params.radius * 12.0f : params.radius + maxAgentRadius;
}

using Heightfield = Owned<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = Owned<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = Owned<rcContourSet, rcFreeContourSet>;
using PolyMesh = Owned<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = Owned<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// The corner's index encodes its position: bit 0 picks the side in x, bit 1 in y and bit 2 in z,
// so corner 5 is (+, -, +). The face table in `AppendBox` depends on this numbering.
std::array<glm::vec3, 8> Corners(const NavigationBox& box) {
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 sign(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
    corners[static_cast<std::size_t>(i)] = box.center + box.rotation * (sign * box.size * 0.5f);
  }
  return corners;
}

// Appends the twelve triangles of the box, wound so that their normals point out of it.
void AppendBox(const NavigationBox& box, std::vector<float>& vertices, std::vector<int>& triangles) {
  // Each row walks round one face, so neighbours in a row share an edge and the diagonal from its
  // first to its third corner splits it in two. Row one has bit 0 clear throughout: the -x face.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  const auto corners = Corners(box);
  // Taken before the corners are appended, since it is the index of this box's first vertex among
  // those of all boxes.
  const int first = static_cast<int>(vertices.size() / 3);
  for (const glm::vec3& corner : corners) vertices.insert(vertices.end(), {corner.x, corner.y, corner.z});
  for (const auto& face : kFaces)
    for (const auto& [a, b, c] : {std::array<int, 3>{face[0], face[1], face[2]}, {face[0], face[2], face[3]}}) {
      const glm::vec3 pa = corners[a], pb = corners[b], pc = corners[c];
      // Compares the triangle's normal with the direction from the box centre to the triangle, and
      // swaps two corners when they disagree. Recast judges slope by the upward part of the
      // normal, so a top wound the wrong way would not count as walkable.
      const bool outward = glm::dot(glm::cross(pb - pa, pc - pa), (pa + pb + pc) / 3.0f - box.center) >= 0.0f;
      triangles.insert(triangles.end(), {first + a, first + (outward ? b : c), first + (outward ? c : b)});
    }
}

// The outline of the box seen from above (x, z), as Recast marks areas by a convex polygon.
std::vector<float> Footprint(const NavigationBox& box) {
  // An upright box has each (x, z) twice, once from the top and once from the bottom. The hull
  // drops the repeats, leaving four points; a tilted box can keep more.
  auto corners = Corners(box);
  std::sort(corners.begin(), corners.end(),
            [](const glm::vec3& a, const glm::vec3& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
  const auto turn = [](const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
    // Twice the signed area of the triangle in the x, z plane. It is zero for repeated points and
    // points in line, which the hull's `<= 0` test therefore removes.
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
  };
  // Monotone chain: lower hull, then upper hull.
  std::vector<glm::vec3> hull;
  for (int pass = 0; pass < 2; ++pass) {
    // Keeps the second pass from popping points that belong to the finished lower hull.
    const std::size_t start = hull.size();
    for (int k = 0; k < 8; ++k) {
      const glm::vec3& p = corners[static_cast<std::size_t>(pass == 0 ? k : 7 - k)];
      while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0.0f) hull.pop_back();
      hull.push_back(p);
    }
    // The last point of each pass is the first of the other, so it is dropped to keep it from
    // appearing twice.
    hull.pop_back();
  }
  std::vector<float> polygon;
  for (const glm::vec3& p : hull) polygon.insert(polygon.end(), {p.x, 0.0f, p.z});
  return polygon;
}

// Recast's own warnings and errors, kept to say why a build failed.
class RecastLog final : public rcContext {
 public:
  // Logging has to be on for `doLog` to be called at all; the timers are turned off.
  RecastLog() : rcContext(true) { enableTimer(false); }

  // The step comes first and any messages follow in brackets, separated by semicolons. As the step
  // is never empty here, the result always converts to false.
  NavigationBuild Failed(const char* step) const {
    return {messages.empty() ? std::string(step) : std::string(step) + " (" + messages + ")"};
  }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_PROGRESS) return;
    if (!messages.empty()) messages += "; ";
    messages.append(message, static_cast<std::size_t>(length));
  }

 private:
  std::string messages;
};

}  // namespace

NavigationBox NavigationBox::Of(const BoxCollider& collider) {
  const ColliderShape shape = collider.WorldShape();
  // The shape's axes become the columns of a rotation matrix, from which the quaternion is taken.
  const glm::mat3 basis(shape.axes[0], shape.axes[1], shape.axes[2]);
  return {shape.center, glm::quat_cast(basis), shape.halfExtents * 2.0f};
}

Navigation::Navigation(Scene& owner) : scene(owner) {}

Navigation::~Navigation() {
  for (NavigationAgent* agent : agents) agent->link = {};
}

NavigationBuild Navigation::Build(const std::vector<NavigationBox>& ground,
                                  const std::vector<NavigationBox>& obstacles) {
  Clear();
  std::vector<unsigned char> meshData;
  if (NavigationBuild built = MeshData(ground, obstacles, meshData); !built) return built;
  // The mesh writes its links into the data it is given, so it gets its own copy, which it frees with itself.
  auto* data = static_cast<unsigned char*>(dtAlloc(meshData.size(), DT_ALLOC_PERM));
  if (!data) return {"no memory for the mesh"};
  std::memcpy(data, meshData.data(), meshData.size());
  auto built = std::make_unique<Mesh>();
  built->navMesh.reset(dtAllocNavMesh());
  if (!built->navMesh) {
    dtFree(data);
    return {"no memory for the mesh"};
  }
  if (dtStatusFailed(built->navMesh->init(data, static_cast<int>(meshData.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    return {"the mesh could not be set up"};
  }
  built->query.reset(dtAllocNavMeshQuery());
  if (!built->query) return {"no memory for the mesh query"};
  if (dtStatusFailed(built->query->init(built->navMesh.get(), kMaxSearchNodes)))
    return {"the mesh query could not be set up"};
  mesh = std::move(built);
  // Whether a crowd was made anew does not matter here: either way every agent that can stand on the mesh is in one.
  static_cast<void>(EnsureCapacity());
  if (!mesh->crowd) return {"no crowd could be set up for the agents"};
  return {};
}

NavigationBuild Navigation::MeshData(const std::vector<NavigationBox>& ground,
                                     const std::vector<NavigationBox>& obstacles,
                                     std::vector<unsigned char>& data) const {
  if (!meshStore) return BuildMeshData(ground, obstacles, data);
  // Everything the build reads, byte for byte.
  std::string source;
  const auto append = [&](const auto& value) { source.append(reinterpret_cast<const char*>(&value), sizeof value); };
  for (const float value : {settings.cellSize, settings.cellHeight, settings.agentRadius, settings.agentHeight,
                            settings.agentMaxClimb, settings.agentMaxSlope})
    append(value);
  append(ground.size());
  for (const auto* boxes : {&ground, &obstacles})
    for (const NavigationBox& box : *boxes) {
      append(box.center);
      append(box.rotation);
      append(box.size);
    }
  if (const std::vector<unsigned char>* kept = meshStore->Find(source)) {
    data = *kept;
    return {};
  }
  NavigationBuild built = BuildMeshData(ground, obstacles, data);
  if (built) meshStore->Keep(source, data);
  return built;
}

NavigationBuild Navigation::BuildMeshData(const std::vector<NavigationBox>& ground,
                                          const std::vector<NavigationBox>& obstacles,
                                          std::vector<unsigned char>& meshData) const {
  std::vector<float> vertices;
  std::vector<int> triangles;
  for (const NavigationBox& box : ground) AppendBox(box, vertices, triangles);
  const int groundTriangles = static_cast<int>(triangles.size() / 3);
  for (const NavigationBox& box : obstacles) AppendBox(box, vertices, triangles);
  if (groundTriangles == 0) return {"nothing is walkable: no ground was given"};
  const int vertexCount = static_cast<int>(vertices.size() / 3);
  const int triangleCount = static_cast<int>(triangles.size() / 3);

  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = settings.agentMaxSlope;
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  const int smallestRegionCells = static_cast<int>(std::ceil(settings.smallestRegionSide / config.cs));
  config.minRegionArea = smallestRegionCells * smallestRegionCells;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  config.detailSampleDist = config.cs * 6.0f;
  config.detailSampleMaxError = config.ch;
  rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
  config.bmax[1] += settings.agentHeight;
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  RecastLog context;
  Heightfield solid(rcAllocHeightfield());
  if (!solid) return {"no memory for the height field"};
  if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                           config.ch))
    return context.Failed("the height field could not be made");
  // Ground first, then the obstacles as solid but unwalkable: where spans merge, the later top wins.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                          groundTriangles, areas.data());
  if (!rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount,
                            *solid, config.walkableClimb))
    return context.Failed("the ground could not be rasterised");
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact) return {"no memory for the compact height field"};
  if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
    return context.Failed("the compact height field could not be made");
  solid.reset();
  // An obstacle as low as the ground would merge into it; cut its footprint out before the mesh shrinks
  // away from edges, so agents keep their distance from obstacles too.
  for (const NavigationBox& box : obstacles) {
    const std::vector<float> outline = Footprint(box);
    float lowest = box.center.y, highest = box.center.y;
    for (const glm::vec3& corner : Corners(box)) {
      lowest = std::min(lowest, corner.y);
      highest = std::max(highest, corner.y);
    }
    rcMarkConvexPolyArea(&context, outline.data(), static_cast<int>(outline.size() / 3),
                         lowest - settings.agentMaxClimb - config.ch, highest + settings.agentMaxClimb, RC_NULL_AREA,
                         *compact);
  }
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
    return context.Failed("the walkable area could not be eroded");
  if (!rcBuildDistanceField(&context, *compact)) return context.Failed("the distance field could not be built");
  if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
    return context.Failed("the regions could not be built");

  ContourSet contours(rcAllocContourSet());
  if (!contours) return {"no memory for the contours"};
  if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
    return context.Failed("the contours could not be built");
  PolyMesh polygons(rcAllocPolyMesh());
  if (!polygons) return {"no memory for the polygons"};
  if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
    return context.Failed("the polygons could not be built");
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!detail) return {"no memory for the detail mesh"};
  if (!rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                             *detail))
    return context.Failed("the detail mesh could not be built");
  if (polygons->npolys == 0) return {"nothing is walkable: the ground is too small or covered by obstacles"};
  // Every walkable polygon gets flag 1, which the default query filter includes.
  for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return {"the mesh data could not be made"};
  meshData.assign(data, data + dataSize);
  dtFree(data);
  return {};
}

// The agents stay listed and keep `walking` and their destination, so after the next successful
// build `Join` can request the same target again.
void Navigation::Clear() {
  for (NavigationAgent* agent : agents) agent->link.crowdIndex = -1;
  mesh.reset();
}

bool Navigation::SamplePosition(const glm::vec3& point, glm::vec3& onMesh) const {
  dtPolyRef polygon;
  return mesh && mesh->Nearest(point, settings.sampleExtents, polygon, onMesh);
}

std::size_t Navigation::ActiveAgentCount() const {
  return static_cast<std::size_t>(
      std::count_if(agents.begin(), agents.end(), [](const NavigationAgent* a) { return a->IsOnNavMesh(); }));
}

void Navigation::Add(NavigationAgent& agent) {
  agent.link.navigation = this;
  agents.push_back(&agent);
  // An agent that cannot join now (off the mesh, or no crowd) joins at the first step that finds it on the mesh.
  if (mesh && !EnsureCapacity()) static_cast<void>(Join(agent));
}

void Navigation::Remove(NavigationAgent& agent) {
  Leave(agent);
  agents.erase(std::remove(agents.begin(), agents.end(), &agent), agents.end());
  agent.link = {};
}

// A fresh crowd (after a build, or bigger when full) takes every enabled agent where its object stands.
bool Navigation::EnsureCapacity() {
  if (mesh->crowd && static_cast<int>(agents.size()) <= mesh->capacity) return false;
  int capacity = std::max(settings.initialAgentCapacity, std::max(mesh->capacity, 1));
  while (capacity < static_cast<int>(agents.size())) capacity *= 2;
  for (NavigationAgent* agent : agents) agent->link.crowdIndex = -1;
  mesh->crowd.reset(dtAllocCrowd());
  if (!mesh->crowd || !mesh->crowd->init(capacity, settings.maxAgentRadius, mesh->navMesh.get())) {
    // The agents stand still rather than walk on a crowd that is not there.
    Log::Error("The crowd of " + std::to_string(capacity) + " agents could not be set up");
    mesh->crowd.reset();
    mesh->capacity = 0;
    return true;
  }
  mesh->capacity = capacity;
  // Medium-quality adaptive sampling: good enough for units, affordable for a thousand of them.
  dtObstacleAvoidanceParams avoidance = *mesh->crowd->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  mesh->crowd->setObstacleAvoidanceParams(0, &avoidance);
  // Those off the mesh join at the first step that finds them on it.
  for (NavigationAgent* agent : agents) static_cast<void>(Join(*agent));
  return true;
}

bool Navigation::Join(NavigationAgent& agent) {
  if (!mesh->crowd) return false;
  glm::vec3 position;
  if (!SamplePosition(agent.GetGameObject()->Position(), position)) return false;
  dtCrowdAgentParams params{};
  params.radius = std::min(agent.radius, settings.maxAgentRadius);
  params.height = agent.height;
  params.maxAcceleration = agent.acceleration;
  params.maxSpeed = agent.speed;
  params.pathOptimizationRange = params.radius * 30.0f;
  ApplySteering(params, agent.walking, settings.maxAgentRadius);
  const float at[3] = {position.x, position.y, position.z};
  const int index = mesh->crowd->addAgent(at, &params);
  if (index < 0) return false;
  auto& link = agent.link;
  link.crowdIndex = index;
  link.placed = agent.GetGameObject()->Position();
  link.appliedSpeed = agent.speed;
  link.appliedAcceleration = agent.acceleration;
  link.appliedRadius = agent.radius;
  link.appliedHeight = agent.height;
  link.appliedWalking = agent.walking;
  // A destination no longer on the mesh leaves it standing, as it would have on its own.
  if (agent.walking) static_cast<void>(agent.SetDestination(agent.destination));
  return true;
}

void Navigation::Leave(NavigationAgent& agent) {
  if (mesh && agent.link.crowdIndex >= 0) mesh->crowd->removeAgent(agent.link.crowdIndex);
  agent.link.crowdIndex = -1;
}

void Navigation::OnBeforeUpdate(const GameTime& time) {
  if (!mesh || !mesh->crowd || agents.empty()) return;
  Step(time.deltaTime);
  // The crowd moved objects after the fixed steps: queries this frame must see them where they are now.
  scene.System<Physics>().SyncTransforms();
}

void Navigation::Step(float deltaTime) {
  dtCrowd& crowd = *mesh->crowd;
  for (NavigationAgent* agent : agents) {
    auto& link = agent->link;
    const glm::vec3 position = agent->GetGameObject()->Position();
    if (link.crowdIndex < 0) {
      // Still off the mesh: tried again at the next step.
      static_cast<void>(Join(*agent));
      continue;
    }
    if (glm::length(position - link.placed) > kTeleport) {
      // Put off the mesh, it leaves the crowd rather than be pulled back; it joins again once back on.
      if (!agent->Warp(position)) Leave(*agent);
      continue;
    }
    if (link.appliedSpeed != agent->speed || link.appliedAcceleration != agent->acceleration ||
        link.appliedRadius != agent->radius || link.appliedHeight != agent->height ||
        link.appliedWalking != agent->walking) {
      dtCrowdAgentParams params = crowd.getAgent(link.crowdIndex)->params;
      params.maxSpeed = agent->speed;
      params.maxAcceleration = agent->acceleration;
      params.radius = std::min(agent->radius, settings.maxAgentRadius);
      params.height = agent->height;
      ApplySteering(params, agent->walking, settings.maxAgentRadius);
      crowd.updateAgentParameters(link.crowdIndex, &params);
      link.appliedSpeed = agent->speed;
      link.appliedAcceleration = agent->acceleration;
      link.appliedRadius = agent->radius;
      link.appliedHeight = agent->height;
      link.appliedWalking = agent->walking;
    }
  }
  crowd.update(deltaTime, nullptr);
  for (NavigationAgent* agent : agents) {
    auto& link = agent->link;
    if (link.crowdIndex < 0) continue;
    const dtCrowdAgent& state = *crowd.getAgent(link.crowdIndex);
    if (agent->walking && state.targetState == DT_CROWDAGENT_TARGET_VALID && !state.partial && state.ncorners > 0 &&
        (state.cornerFlags[state.ncorners - 1] & DT_STRAIGHTPATH_END) &&
        agent->RemainingDistance() <= std::max(agent->stoppingDistance, 0.01f))
      agent->ResetPath();
    GameObject& object = *agent->GetGameObject();
    object.SetPosition({state.npos[0], state.npos[1], state.npos[2]});
    link.placed = object.Position();
    const glm::vec2 flat(state.vel[0], state.vel[2]);
    if (agent->updateRotation && glm::length(flat) > 1e-4f) {
      const glm::quat facing = glm::angleAxis(std::atan2(flat.x, flat.y), glm::vec3(0.0f, 1.0f, 0.0f));
      const glm::quat current = object.Rotation();
      const float turn = glm::degrees(glm::angle(glm::inverse(current) * facing));
      const float angle = std::min(turn, 360.0f - turn);
      const float step = agent->angularSpeed * deltaTime;
      object.SetRotation(angle <= step ? facing : glm::slerp(current, facing, step / angle));
    }
  }
}

}  // namespace platform
