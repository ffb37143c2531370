#include "screens/LevelMapTurn.h"

#include "platform/Rotations.h"
#include "platform/Screen.h"

void LevelMapTurn::OnUpdate() {
  const float wanted = platform::Screen::Width() > platform::Screen::Height() ? TURNED_YAW : 0.0f;
  if (wanted == yaw) return;
  const glm::quat by = platform::Rotations::Euler({0.0f, wanted - yaw, 0.0f});
  yaw = wanted;
  const glm::quat turned = platform::Rotations::Euler({0.0f, yaw, 0.0f});
  for (const auto& object : turning)
    if (object) object->localRotation = turned;
  if (selection) selection->SetPosition(centre + by * (selection->Position() - centre));
}
