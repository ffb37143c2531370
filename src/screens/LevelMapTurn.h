// Turned, the level map lies across the screen: its pages and their markers turn a quarter about the map's centre, so
// that the road runs along the screen's long side from the first level on the left; upright they stand as composed.
// The random map, a portal with no road, faces the camera either way.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class LevelManager;

class LevelMapTurn final : public platform::Component {
 public:
  static constexpr float TURNED_YAW = 90.0f;

  // Each stands on the map's centre: it turns in place.
  std::vector<platform::Ref<platform::GameObject>> turning;
  // Puts the selection marker back on the current level's marker once it has turned.
  platform::Ref<LevelManager> levelManager;

  void OnUpdate() override;

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  float yaw = 0.0f;
};
