/*
 * Passes an agent's requests to its slot in the navigation's crowd and reads path and velocity
 * back from there. Without a slot, requests fail or do nothing and readings are zero. `walking`
 * and `destination` live in the agent itself, so they survive a change of crowd.
 */
#include "platform/NavigationAgent.h"

#include <glm/geometric.hpp>

#include "platform/NavigationMesh.h"
#include "platform/Scene.h"

namespace platform {

void NavigationAgent::OnEnable() { GetScene().System<Navigation>().Add(*this); }

void NavigationAgent::OnDisable() {
  if (link.navigation) link.navigation->Remove(*this);
  // Keeps a later `Join` from resuming the old destination when the agent is enabled again.
  walking = false;
}

bool NavigationAgent::SetDestination(const glm::vec3& target) {
  if (!IsOnNavMesh()) return false;
  const auto& mesh = *link.navigation->mesh;
  dtPolyRef polygon;
  glm::vec3 onMesh;
  if (!mesh.Nearest(target, link.navigation->settings.sampleExtents, polygon, onMesh)) return false;
  // The snapped point is kept, so distances are measured to somewhere the agent can reach.
  destination = onMesh;
  const float at[3] = {onMesh.x, onMesh.y, onMesh.z};
  walking = mesh.crowd->requestMoveTarget(link.crowdIndex, polygon, at);
  return walking;
}

void NavigationAgent::ResetPath() {
  walking = false;
  if (IsOnNavMesh()) link.navigation->mesh->crowd->resetMoveTarget(link.crowdIndex);
}

bool NavigationAgent::HasPath() const {
  if (!walking || !IsOnNavMesh()) return false;
  const unsigned char state = link.navigation->mesh->crowd->getAgent(link.crowdIndex)->targetState;
  return state != DT_CROWDAGENT_TARGET_NONE && state != DT_CROWDAGENT_TARGET_FAILED;
}

// From (0, 0, 0) with corners (0, 0, 3) and (4, 0, 3) this gives 3 + 4, plus the straight line
// from the last corner to the destination.
float NavigationAgent::RemainingDistance() const {
  if (!HasPath()) return 0.0f;
  const dtCrowdAgent& state = *link.navigation->mesh->crowd->getAgent(link.crowdIndex);
  glm::vec3 from(state.npos[0], state.npos[1], state.npos[2]);
  float distance = 0.0f;
  for (int i = 0; i < state.ncorners; ++i) {
    const glm::vec3 corner(state.cornerVerts[i * 3], state.cornerVerts[i * 3 + 1], state.cornerVerts[i * 3 + 2]);
    distance += glm::distance(from, corner);
    from = corner;
  }
  return distance + glm::distance(from, destination);
}

glm::vec3 NavigationAgent::Velocity() const {
  if (!IsOnNavMesh()) return glm::vec3(0.0f);
  const float* velocity = link.navigation->mesh->crowd->getAgent(link.crowdIndex)->vel;
  return {velocity[0], velocity[1], velocity[2]};
}

void NavigationAgent::SetVelocity(const glm::vec3& velocity) {
  if (!IsOnNavMesh()) return;
  dtCrowdAgent& state = *link.navigation->mesh->crowd->getEditableAgent(link.crowdIndex);
  for (int k = 0; k < 3; ++k) state.vel[k] = state.nvel[k] = state.dvel[k] = velocity[k];
}

bool NavigationAgent::Warp(const glm::vec3& position) {
  if (!link.navigation || !link.navigation->HasMesh()) return false;
  glm::vec3 onMesh;
  if (!link.navigation->SamplePosition(position, onMesh)) return false;
  // The point is sampled first, so failure moves nothing. The object has to move before `Join`,
  // which reads its position.
  link.navigation->Leave(*this);
  GetGameObject()->SetPosition(onMesh);
  return link.navigation->Join(*this);
}

}  // namespace platform
