#include "screens/CameraMovement.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "board/UnitTile.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "screens/BoardFraming.h"

namespace {

// Past this the ground is as good as the horizon: a corner of the view that looks over it bounds nothing there.
constexpr float kFarGround = 10000.0f;

using Quad = std::array<glm::vec2, 4>;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The corners go round one way; a point on the border is inside.
bool Inside(const Quad& quad, glm::vec2 point) {
  bool left = false, right = false;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const float side = Cross(quad[(i + 1) % quad.size()] - quad[i], point - quad[i]);
    left = left || side > 0.0f;
    right = right || side < 0.0f;
  }
  return !(left && right);
}

glm::vec2 NearestOnBorder(const Quad& quad, glm::vec2 point) {
  glm::vec2 best = quad[0];
  float bestDistance = INFINITY;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const glm::vec2 a = quad[i];
    const glm::vec2 edge = quad[(i + 1) % quad.size()] - a;
    const float length = glm::dot(edge, edge);
    const float t = length > 0.0f ? std::clamp(glm::dot(point - a, edge) / length, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 on = a + t * edge;
    if (const float distance = glm::distance(on, point); distance < bestDistance) {
      bestDistance = distance;
      best = on;
    }
  }
  return best;
}

glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

}  // namespace

CameraMovement::CameraMovement() { TakePointerEvents({platform::PointerHook::DRAG, platform::PointerHook::CLICK}); }

void CameraMovement::OnSliderValueChanged(float sliderValue) {
  glm::vec3 position = cameraPos->Position();
  position.y = sliderValue;
  cameraPos->SetPosition(position);
}

void CameraMovement::OnUpdate() { clock += GetScene().Time().unscaledDeltaTime; }

// The drag begins past the threshold; the finger grabbed the ground where it pressed.
void CameraMovement::OnBeginDrag(const platform::PointerEvent& event) {
  firstMousePosition = event.position - event.delta;
  dragging = true;
}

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
  lastMousePosition = event.position;
  glm::vec3 middle(0.0f);
  const float height = framing && framing->BoardMiddle(middle) ? middle.y : 0.0f;
  glm::vec3 grabbed, under;
  // The camera only slides over the ground, so moving it by what lies between the two points puts the grabbed one
  // back under the finger.
  if (GroundPoint(firstMousePosition, height, grabbed) && GroundPoint(lastMousePosition, height, under))
    PanBy(grabbed - under);
  firstMousePosition = lastMousePosition;
}

void CameraMovement::OnEndDrag(const platform::PointerEvent&) { dragging = false; }

void CameraMovement::OnPointerClick(const platform::PointerEvent& event) {
  // The release of a pan is no tap, nor is one that moves a unit.
  if (dragging || IsMovingAUnit()) return;
  const float reach =
      DOUBLE_TAP_REACH * static_cast<float>(std::min(platform::Screen::Width(), platform::Screen::Height()));
  if (clock - lastTapTime <= DOUBLE_TAP_SECONDS && glm::distance(event.position, lastTapPosition) <= reach) {
    CentreView();
    lastTapTime = -1.0e9;
    return;
  }
  lastTapTime = clock;
  lastTapPosition = event.position;
}

void CameraMovement::PanBy(glm::vec3 offset) {
  if (offset.x == 0.0f && offset.z == 0.0f) return;
  const glm::vec3 step = Bounded(glm::vec3(offset.x, 0.0f, offset.z));
  // Something else moved the camera since the last pan (a flight, a landing): the pans before it are gone.
  if (cameraPos->Position() != pannedTo) panned = glm::vec3(0.0f);
  cameraPos->SetPosition(cameraPos->Position() + step);
  panned += step;
  pannedTo = cameraPos->Position();
}

glm::vec3 CameraMovement::CentreView() {
  if (cameraPos->Position() != pannedTo) panned = glm::vec3(0.0f);
  const glm::vec3 taken = panned;
  cameraPos->SetPosition(cameraPos->Position() - taken);
  panned = glm::vec3(0.0f);
  pannedTo = cameraPos->Position();
  return taken;
}

bool CameraMovement::GroundPoint(glm::vec2 screenPoint, float height, glm::vec3& point) const {
  const platform::Camera* camera = cameraPos->GetComponent<platform::Camera>();
  if (!camera) return false;
  const platform::Ray ray = camera->ScreenPointToRay(screenPoint);
  if (ray.direction.y >= 0.0f) return false;
  point = ray.origin + ray.direction * std::min((height - ray.origin.y) / ray.direction.y, kFarGround);
  return true;
}

glm::vec3 CameraMovement::Bounded(glm::vec3 offset) const {
  glm::vec3 middle;
  const platform::Camera* camera = cameraPos->GetComponent<platform::Camera>();
  if (!camera || !framing || !framing->BoardMiddle(middle)) return offset;
  const platform::Rect& area = framing->FramedArea();
  if (area.width <= 0.0f || area.height <= 0.0f) return offset;
  const std::array<glm::vec2, 4> corners = {glm::vec2(area.x, area.y), glm::vec2(area.x + area.width, area.y),
                                            glm::vec2(area.x + area.width, area.y + area.height),
                                            glm::vec2(area.x, area.y + area.height)};
  // The ground the framed view shows now. Moved by the offset it shows the middle while the middle, moved back by
  // the offset, lies in it as it stands.
  Quad seen;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    glm::vec3 ground;
    if (!GroundPoint(corners[i], middle.y, ground)) {
      // A corner over the horizon: the ground far out along where it looks.
      const platform::Ray ray = camera->ScreenPointToRay(corners[i]);
      const glm::vec2 along = Flat(ray.direction);
      ground = ray.origin + glm::vec3(along.x, 0.0f, along.y) * (kFarGround / std::max(glm::length(along), 1e-6f));
    }
    seen[i] = Flat(ground);
  }
  const glm::vec2 kept = Flat(middle) - Flat(offset);
  if (Inside(seen, kept)) return offset;
  const glm::vec2 allowed = Flat(middle) - NearestOnBorder(seen, kept);
  return {allowed.x, 0.0f, allowed.y};
}
