#include "render/CameraView.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace render {

CameraView CameraView::Of(const platform::Camera& camera, int width, int height) {
  const platform::GameObject& object = *camera.GetGameObject();
  const glm::vec3 position = object.Position();
  const glm::quat rotation = object.Rotation();
  const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f) * camera.frame.scale;
  const glm::vec2 shift = camera.frame.shift;
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  const float near = camera.nearClipPlane;
  const float far = camera.farClipPlane;
  // Depth along +z: near maps to -1 and far to +1, with w the distance in front of the camera.
  glm::mat4 projection(0.0f);
  projection[0][0] = 1.0f / (tanHalf * aspect);
  projection[1][1] = 1.0f / tanHalf;
  // The shift adds to x/w and y/w, w being the depth.
  projection[2][0] = shift.x;
  projection[2][1] = shift.y;
  projection[2][2] = (far + near) / (far - near);
  projection[2][3] = 1.0f;
  projection[3][2] = -2.0f * far * near / (far - near);
  const glm::mat4 view = glm::mat4_cast(glm::inverse(rotation)) * glm::translate(glm::mat4(1.0f), -position);
  CameraView result;
  result.viewProjection = projection * view;
  result.rayBasis =
      glm::mat3_cast(rotation) * glm::mat3(glm::vec3(tanHalf * aspect, 0.0f, 0.0f), glm::vec3(0.0f, tanHalf, 0.0f),
                                           glm::vec3(-shift.x * tanHalf * aspect, -shift.y * tanHalf, 1.0f));
  result.position = position;
  return result;
}

}  // namespace render
