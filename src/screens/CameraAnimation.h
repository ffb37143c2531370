// Flies the camera between the zones of the scene: plays the flight from the zone it is in to the one asked for,
// when such a flight exists, and runs an arrival action once the flight has landed.
#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "screens/ArrivalAction.h"
#include "screens/CameraAnimationStates.h"

class CameraAnimation final : public platform::Component {
 public:
  // Positions, and rotations as Euler angles in degrees.
  glm::vec3 menuPosition{0.0f}, menuRotation{0.0f};
  glm::vec3 gamePosition{0.0f}, gameRotation{0.0f};
  glm::vec3 levelPosition{0.0f}, levelRotation{0.0f};
  glm::vec3 blacksmithPosition{0.0f}, blacksmithRotation{0.0f};
  glm::vec3 creditsPosition{0.0f}, creditsRotation{0.0f};
  platform::Ref<platform::Animator> animator;
  CameraAnimationStates state = CameraAnimationStates::MENU;

  // Puts the camera at the menu placement.
  void OnCreate() override;

  void GoMenuZone(ArrivalAction onComplete);
  void GoLevelZone(ArrivalAction onComplete);
  void GoBlacksmithZone(ArrivalAction onComplete);
  void GoCreditsZone(ArrivalAction onComplete);
  void GoGameZone(ArrivalAction onComplete);

  // The animation state that flies from one zone to the other; empty where no flight leads.
  static std::string_view FlightName(CameraAnimationStates from, CameraAnimationStates to);
  // From an accepted request until its arrival action has run.
  bool IsFlying() const { return flying; }
  // How far the camera is in the zone: 1 landed there, 0 anywhere else, and on a flight into or out of it the
  // share of the flight's time behind or ahead.
  float Presence(CameraAnimationStates zone) const;

  void VisitReferences(platform::RefVisitor& visit) override { visit(animator); }

 private:
  void Go(CameraAnimationStates zone, ArrivalAction onComplete);
  platform::Routine CheckAnimationCompleted(ArrivalAction onComplete);

  bool flying = false;
  CameraAnimationStates departure = CameraAnimationStates::MENU;
};
