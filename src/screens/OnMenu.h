// The menu screen: leads to the level map, the blacksmith, the credits and today's challenge, and says whether
// today's challenge is won and how many days in a row.
#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "progression/DailyChallenge.h"
#include "screens/CameraAnimation.h"

class OnMenu final : public platform::Component {
 public:
  platform::Ref<platform::Button> btBlacksmithZone, btLevelZone, btCredits, btChallenge;
  // Under the challenge's button: today's state and the streak, or what opens it.
  platform::Ref<platform::Text> txtChallenge;
  platform::Ref<platform::GameObject> onMenu, onLevel, onBlacksmith, onCredits;
  platform::Ref<platform::GameObject> pnlBlueGold;
  platform::Ref<CameraAnimation> cameraAnimation;
  platform::Ref<DailyChallenge> dailyChallenge;
  // The challenge's button while it is open, and while a win is still needed to open it.
  glm::vec4 openColour{1.0f}, lockedColour{1.0f};

  void OnCreate() override;
  // Keeps the challenge's line true while the menu shows: the day may turn, or a win open the challenge.
  void OnUpdate() override;

  void OnClickLevelZone();
  void OnClickBlacksmithZone();
  void OnClickCredits();
  // Flies to the level map and opens today's challenge on its scroll; before it opens, says what opens it.
  void OnClickChallenge();

  void VisitReferences(platform::RefVisitor& visit) override {
    visit(btBlacksmithZone)(btLevelZone)(
        btCredits)(btChallenge)(txtChallenge)(onMenu)(onLevel)(onBlacksmith)(onCredits)(pnlBlueGold)(cameraAnimation)(dailyChallenge);
  }

 private:
  void ShowChallengeState();
  void ArriveAtLevel();
  void ArriveAtChallenge();
  void ArriveAtBlacksmith();
  void ArriveAtCredits();
};
