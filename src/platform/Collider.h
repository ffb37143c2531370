// Base of the solids that physics queries find and that report trigger contacts.
#pragma once

#include <array>

#include "platform/Bounds.h"
#include "platform/ColliderShape.h"
#include "platform/Component.h"

namespace platform {

class Physics;
class PhysicsBody;

class Collider : public Component {
 public:
  // A trigger volume reports contacts (OnTriggerBegin) instead of being solid.
  bool isTrigger = false;

  // The solid in world space as the object stands now; the layer is the object's.
  virtual ColliderShape WorldShape() const = 0;
  // The collider's own sizes that WorldShape reads besides the placements (zeros after them): with the same
  // measures and placements the shape is the same.
  using Measures = std::array<float, 6>;
  virtual Measures ShapeMeasures() const = 0;
  Bounds WorldBounds() const { return WorldShape().WorldBounds(); }
  int Layer() const;
  // A grouping of the game's own (0 for none), which walks over many colliders read without visiting them.
  int QueryGroup() const { return queryGroup; }
  void SetQueryGroup(int group);
  // The physics body this collider moves with: on its own object or the nearest ancestor.
  PhysicsBody* AttachedBody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  // A clone is a new collider: it registers on its own.
  Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), queryGroup(other.queryGroup) {}

 private:
  friend class Physics;
  int queryGroup = 0;
  Physics* physics = nullptr;  // set while registered
  int slot = -1;               // place in the physics service's collider list
};

}  // namespace platform
