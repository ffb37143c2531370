/*
 * Turns pointer drags into steps of the camera over the ground. The start of a drag stores a
 * position, and each later event takes its direction from the stored one, rotates it by the camera
 * angle and moves the camera, unless the press is on a tile with a unit to move.
 */
#include "screens/CameraMovement.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "board/UnitTile.h"
#include "platform/Collider.h"
#include "platform/Input.h"
#include "platform/Rotations.h"
#include "platform/Scene.h"

CameraMovement::CameraMovement() { TakePointerEvents({platform::PointerHook::DRAG}); }

// A yaw of 0 gives 90 degrees, so a drag to the right, (1, 0), rotates to (0, 1) and OnDrag moves
// the camera towards -x: the ground follows the pointer.
void CameraMovement::OnCreate() { camAngle = 90.0f - platform::Rotations::EulerAngles(cameraPos->localRotation).y; }

void CameraMovement::OnSliderValueChanged(float sliderValue) {
  glm::vec3 position = cameraPos->Position();
  position.y = sliderValue;
  cameraPos->SetPosition(position);
}

glm::vec2 CameraMovement::Rotate(glm::vec2 v, float degrees) {
  const float a = degrees * 3.14159265f / 180.0f;
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

void CameraMovement::OnBeginDrag(const platform::PointerEvent& event) { firstMousePosition = event.position; }

// A press on a tile that holds the player's unit moves that unit; the board stays where it is meanwhile.
bool CameraMovement::IsMovingAUnit() const {
  // Any missing link, from collider to object to tile, counts as not moving a unit.
  const platform::Collider* pressed = GetScene().System<platform::Input>().PressedCollider();
  const platform::GameObject* object = pressed ? pressed->GetGameObject() : nullptr;
  const UnitTile* tile = object ? object->GetComponent<UnitTile>() : nullptr;
  return tile && tile->type == TileTypes::NORMAL && tile->unit;
}

void CameraMovement::OnDrag(const platform::PointerEvent& event) {
  if (IsMovingAUnit()) return;
  const glm::vec2 p = event.position;
  lastMousePosition = p;
  const glm::vec2 d = p - firstMousePosition;
  // Normalizing a zero vector would give NaN and spoil the camera's position.
  deltaNormalized = d == glm::vec2(0.0f) ? d : glm::normalize(d);
  deltaNormalized = Rotate(deltaNormalized, camAngle);
  // Unscaled time keeps panning independent of the game's speed: 10 units per second over 0.02 s
  // is a step of 0.2.
  const float step = movementSpeed * GetScene().Time().unscaledDeltaTime;
  cameraPos->SetPosition(cameraPos->Position() + glm::vec3(-deltaNormalized.y * step, 0.0f, deltaNormalized.x * step));
  // The next event measures from here, so its direction is that of the latest movement, not of the
  // whole drag.
  firstMousePosition = p;
}

void CameraMovement::OnEndDrag(const platform::PointerEvent&) {}
