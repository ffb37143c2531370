// The Detour objects behind the navigation service; only its own sources include this.
#pragma once

#include <memory>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

#include "platform/Navigation.h"

namespace platform {

// A library object freed by the library's own function.
template <class T, void (*Free)(T*)>
struct LibraryFree {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, LibraryFree<T, Free>>;

struct Navigation::Mesh {
  Owned<dtNavMesh, dtFreeNavMesh> navMesh;
  Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;
  Owned<dtCrowd, dtFreeCrowd> crowd;
  int capacity = 0;
  dtQueryFilter filter;

  // The polygon and point of the mesh nearest to `point` within `extents`.
  bool Nearest(const glm::vec3& point, const glm::vec3& extents, dtPolyRef& polygon, glm::vec3& onMesh) const {
    const float center[3] = {point.x, point.y, point.z};
    const float halfExtents[3] = {extents.x, extents.y, extents.z};
    float nearest[3];
    polygon = 0;
    if (dtStatusFailed(query->findNearestPoly(center, halfExtents, &filter, &polygon, nearest)) || !polygon)
      return false;
    onMesh = {nearest[0], nearest[1], nearest[2]};
    return true;
  }
};

}  // namespace platform
