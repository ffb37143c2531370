/*
 * Compares the screen's width with its height each frame and turns the listed objects only when
 * the answer changes; a square screen counts as upright. The selection marker follows last, once
 * its level's marker has turned.
 */
#include "screens/LevelMapTurn.h"

#include "platform/Rotations.h"
#include "platform/Screen.h"
#include "progression/LevelManager.h"

void LevelMapTurn::OnUpdate() {
  const float wanted = platform::Screen::Width() > platform::Screen::Height() ? TURNED_YAW : 0.0f;
  if (wanted == yaw) return;
  yaw = wanted;
  const glm::quat turned = platform::Rotations::Euler({0.0f, yaw, 0.0f});
  for (const auto& object : turning)
    if (object) object->localRotation = turned;
  if (levelManager) levelManager->SetLevelSelectionPosition();
}

void LevelMapTurn::VisitReferences(platform::RefVisitor& visit) { visit(turning)(levelManager); }
