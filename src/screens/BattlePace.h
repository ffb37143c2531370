// The battle's pace: the speed button that cycles ×1, ×2 and ×4, the pause button and the pause panel with its
// Resume button; a battle also pauses, and the progress is saved, when the game loses the player's attention.
#pragma once

#include "battle/IBattleEnd.h"
#include "battle/IBattleStart.h"
#include "platform/AppFocus.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace BattleState {
class BattleStateController;
}
namespace VoGameData {
class GameDataController;
}

class BattlePace final : public platform::Component,
                         public BattleState::Interfaces::IBattleStart,
                         public BattleState::Interfaces::IBattleEnd,
                         public platform::AppFocus::Observer {
 public:
  // The speeds the button goes through, in order.
  static constexpr int SPEEDS[] = {1, 2, 4};

  platform::Ref<BattleState::BattleStateController> battleStateController;
  platform::Ref<VoGameData::GameDataController> gameDataController;
  platform::Ref<platform::GameObject> pnlBattlePace;  // the speed and pause buttons
  platform::Ref<platform::Button> btSpeed;
  platform::Ref<platform::Text> txtSpeed;
  platform::Ref<platform::Button> btPause;
  platform::Ref<platform::GameObject> pnlPause;
  platform::Ref<platform::Button> btResume;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void OnBattleStart() override;
  void OnBattleEnd(bool isVictory) override;
  void OnFocusChanged(bool hasFocus) override;

  void OnClickSpeed();
  void OnClickPause();
  void OnClickResume();

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  bool BattleRunning() const;
  void Pause();
  // ×1 and running, the controls shown only while a battle runs.
  void Reset(bool battleRunning);
  void ShowState();
};
