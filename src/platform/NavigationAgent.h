// A component that walks its object over the navigation mesh toward a destination, avoiding other agents.
#pragma once

#include <glm/vec3.hpp>

#include "platform/Component.h"

namespace platform {

class Navigation;

class NavigationAgent final : public Component {
 public:
  float speed = 3.5f;           // world units per second
  float acceleration = 8.0f;    // world units per second squared
  float angularSpeed = 120.0f;  // degrees per second, while turning itself
  float radius = 0.5f;
  float height = 2.0f;
  float stoppingDistance = 0.0f;
  // Turns the object toward its direction of travel; off when the object turns itself.
  bool updateRotation = true;

  // Plans a path to the point of the mesh nearest to `target`; false when the agent or the point is off the mesh.
  [[nodiscard]] bool SetDestination(const glm::vec3& target);
  glm::vec3 Destination() const { return destination; }
  // Drops the path; the agent slows down with its acceleration and stands.
  void ResetPath();
  // Walking a path (also while it is planned); false once arrived within `stoppingDistance` or reset.
  bool HasPath() const;
  // Along the path, as far as it is known (beyond the next corners: the straight line to the destination).
  float RemainingDistance() const;
  glm::vec3 Velocity() const;
  // Takes effect at once; while a path is walked the agent steers back to it from this velocity.
  void SetVelocity(const glm::vec3& velocity);
  bool IsOnNavMesh() const { return link.crowdIndex >= 0; }
  // Puts the agent at the point of the mesh nearest to `position`, keeping its destination.
  [[nodiscard]] bool Warp(const glm::vec3& position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  // Belongs to this agent in this scene only: a clone starts without one.
  struct CrowdLink {
    Navigation* navigation = nullptr;
    int crowdIndex = -1;
    glm::vec3 placed{0.0f};  // where the crowd last put the object: any other position is a teleport
    float appliedSpeed = -1.0f, appliedAcceleration = -1.0f, appliedRadius = -1.0f, appliedHeight = -1.0f;
    bool appliedWalking = false;
    CrowdLink() = default;
    CrowdLink(const CrowdLink&) {}
    CrowdLink& operator=(const CrowdLink&) { return *this; }
  };

  glm::vec3 destination{0.0f};
  bool walking = false;
  CrowdLink link;
};

}  // namespace platform
