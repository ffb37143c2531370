/*
 * SetTarget fixes the whole flight in advance by storing a start point and a far end point, and
 * OnUpdate then moves along that line without looking at the target again. Until SetTarget sets
 * canMove, the arrow hangs still while the lifetime begun in OnStart runs down.
 */
#include "battle/Arrow.h"

#include <glm/geometric.hpp>

#include "battle/UnitManager.h"
#include "core/Tags.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void Arrow::OnStart() { GetScene().Destroy(*GetGameObject(), LIFETIME_SECONDS); }

void Arrow::SetTarget(platform::Ref<UnitManager> wm) {
  platform::GameObject& self = *GetGameObject();
  if (!wm) {
    GetScene().Destroy(self);
    return;
  }
  target = wm;
  startPoint = self.Position();
  const glm::vec3 targetPosition = wm->GetGameObject()->Position();
  // The small lift grows with the arrow's scale. From the origin at scale 1 to a target at (10, 0,
  // 0), aim is (10, 0.9, 0) and targetPoint (1010, 90, 0), so the arrow crosses x = 10 at a height
  // of about 0.89.
  const glm::vec3 aim = (targetPosition - startPoint) + glm::vec3(0.0f, 0.9f * self.localScale.x, 0.0f);
  targetPoint = targetPosition + aim * distance;
  canMove = true;
}

void Arrow::OnUpdate() {
  if (!canMove) return;
  platform::GameObject& self = *GetGameObject();
  const glm::vec3 position = self.Position();
  const glm::vec3 toPoint = targetPoint - position;
  const float left = glm::length(toPoint);
  const float step = GetScene().Time().deltaTime * movementSpeed;
  // Landing on targetPoint when the step would reach it prevents overshoot and keeps a zero length
  // out of the division.
  self.SetPosition(left <= step || left == 0.0f ? targetPoint : position + toPoint / left * step);
  if (glm::distance(startPoint, self.Position()) > distance) GetScene().Destroy(self);
}

void Arrow::OnTriggerBegin(platform::Collider& other) {
  platform::GameObject* object = other.GetGameObject();
  if (!object || object->Tag() != Tags::UNIT) return;
  const UnitManager* unit = object->GetComponent<UnitManager>();
  // Other units are flown through, since only the stored target ends the flight here.
  if (unit && target == unit) GetScene().Destroy(*GetGameObject());
}
