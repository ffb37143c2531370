// How finely the navigation mesh is built and which agents it is built for.
#pragma once

#include <glm/vec3.hpp>

namespace platform {

struct NavigationSettings {
  float cellSize = 0.1f;  // horizontal voxel size: a tenth of a tile
  float cellHeight = 0.05f;
  // The mesh keeps this far from edges and obstacles; agents larger than it may scrape them.
  float agentRadius = 0.2f;
  float agentHeight = 1.0f;
  float agentMaxClimb = 0.25f;
  float agentMaxSlope = 45.0f;  // degrees
  // Walkable patches narrower than this square are dropped. Small enough that a tile walled in on four sides keeps
  // the middle the erosion leaves it (a tile less twice the agent radius across), so a unit placed there stays.
  float smallestRegionSide = 0.4f;
  // How far from a point the mesh is searched for it (destinations, agents placed off the mesh).
  glm::vec3 sampleExtents{2.0f, 4.0f, 2.0f};
  float maxAgentRadius = 1.0f;
  int initialAgentCapacity = 128;  // the crowd doubles when it fills up
};

}  // namespace platform
