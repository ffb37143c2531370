/*
 * Places the camera around the pivot at the slider's angle, then aims it at a base point fixed in
 * OnStart, which must therefore run before the first slider change.
 */
#include "screens/CameraRotater.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/Rotations.h"

void CameraRotater::OnStart() {
  const glm::vec3 pivot = GetGameObject()->Position();
  basePoint = glm::vec3(pivot.x, BASE_POINT_HEIGHT, pivot.z);
}

void CameraRotater::ChangeCameraPosition(float value) {
  const glm::vec3 pivot = GetGameObject()->Position();
  const glm::vec3 camera = cam->Position();
  distance = glm::distance(pivot, camera);
  constexpr double kPi = 3.14159265358979323846;
  // The added 90 degrees make 0 point along +z: cosine 0, sine 1. A value of 90 becomes 180
  // degrees, along -x.
  const double angle = (static_cast<double>(value) + 90.0) * kPi / 180.0;
  const glm::vec3 placed(pivot.x + static_cast<float>(std::cos(angle)) * distance, camera.y,
                         pivot.z + static_cast<float>(std::sin(angle)) * distance);
  cam->SetPosition(placed);
  cam->SetRotation(platform::Rotations::LookRotation(basePoint - placed));
}
