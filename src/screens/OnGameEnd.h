// The battle end screen: says victory or defeat, counts the surviving units by kind and the blue gold they and the
// level earn, completes a first-won story level and moves the progress on, keeps a daily challenge's day, and leads
// on to the reward, the next level, a retry, a new random level or the blacksmith, and shares the fight as a code. A
// shared fight pays nothing, remembers no stars and moves no progress.
#pragma once

#include <memory>

#include "battle/IBattleEnd.h"
#include "battle/IBattleStart.h"
#include "core/GameData.h"
#include "core/ILoadData.h"
#include "core/TableData.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/CameraAnimation.h"

class BattleReplay;
class DailyChallenge;
class DeskManager;
class LevelManager;
class OnGame;
class UnitSelection;
class WarningManager;
namespace VoGameData {
class GameDataController;
}

class OnGameEnd final : public platform::Component,
                        public BattleState::Interfaces::IBattleStart,
                        public BattleState::Interfaces::IBattleEnd,
                        public VoGameData::Interfaces::ILoadData {
 public:
  platform::Ref<VoGameData::GameDataController> gameDataController;
  platform::Ref<CameraAnimation> cameraAnimation;
  platform::Ref<UnitSelection> unitSelection;
  platform::Ref<platform::GameObject> pnlGameEnd;
  platform::Ref<platform::GameObject> pnlVictory;
  platform::Ref<platform::GameObject> pnlDefeat;
  platform::Ref<platform::Text> txtBeatenBy;  // on the defeat panel
  platform::Ref<platform::Text> txtTitle;
  platform::Ref<platform::Text> txtLevelTitle;
  platform::Ref<platform::Text> txtAliveInfantry, txtAlivePikeman, txtAliveArcher, txtAliveCavalry;
  platform::Ref<platform::Text> txtInfantryBlueGold, txtPikemanBlueGold, txtArcherBlueGold, txtCavalryBlueGold;
  platform::Ref<platform::Text> txtLevelBlueGold;
  // A victory's stars, and the level's best with them.
  platform::Ref<platform::Text> txtStars, txtBestStars;
  platform::Ref<platform::Button> btNextLevel, btCollect, btNewRandomLevel, btGoBlacksmith, btRetry, btWatchAgain;
  // The level's code, with the army that started the battle when it won: on the victory and on the defeat panel.
  platform::Ref<platform::Button> btShare, btDefeatShare;
  platform::Ref<WarningManager> shareLine;  // where Share says what it did
  platform::Ref<platform::GameObject> allyUnitsParent;
  platform::Ref<LevelManager> levelManager;
  platform::Ref<DailyChallenge> dailyChallenge;
  platform::Ref<DeskManager> deskManager;
  platform::Ref<OnGame> onGame;
  platform::Ref<BattleReplay> battleReplay;
  // How long the line after Share stays, long enough to read a code from it.
  static constexpr float SHARE_LINE_SECONDS = 6.0f;

  int totalBlueGold = 0;
  // What collecting pays: the reward of a victory that earns one, until it is collected. A level won before, a
  // defeat and a collect that was made leave none, whatever the buttons show.
  int rewardDue = 0;
  // The health of the army as the battle started, of which the survivors' share earns the stars.
  int startingHealth = 0;
  std::shared_ptr<VoGameData::GameData> gameData;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  // Once the player has left the victory over the last story level, the level map turns to the random map.
  void OnUpdate() override;

  void OnBattleStart() override;
  void OnBattleEnd(bool isVictory) override;
  void OnLoadData(std::shared_ptr<VoGameData::GameData> gd) override;
  void ShowVictory();
  void ShowDefeat();
  void OnClickCollect();
  // Pays the reward due into the wallet and the save, with its coins, and leaves none due.
  void CollectReward();
  void OnClickNextLevel();
  void OnClickNewRandomLevel();
  void OnClickRetry();
  // Hides the panel and fights the battle just seen once more, to be watched; its end brings the panel back as it
  // was, paying and saving nothing.
  void OnClickWatchAgain();
  void OnClickBlacksmith();
  // Hands the code to the device's share sheet or clipboard and says what became of it.
  void OnClickShare();
  void HideGameEndPanel();
  // The code Share hands on for the battle that just ended; throws ShareCodeError for a level without one.
  std::string ShareCodeOfBattle() const;

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  // The place of the board's level in the level list; -1 for a level that is not a story level.
  int BoardLevelIndex() const;
  bool StoryIsOver() const;
  // Next Level where the board's story level has a successor, New Random Level once the story is over or after a
  // level that is no story level.
  void ShowFollowUps();
  // The health of the player's units still standing.
  int ArmyHealth() const;
  // Keeps the victory's stars, shows them with the best, and says whether the victory pays: a story level won
  // before and a daily challenge already won that day pay nothing.
  bool RecordVictory();
  bool StoryLevelWonBefore() const;
  void AdvanceProgress(int boardLevelIndex);
  void PlanAgain(std::shared_ptr<TableData> level);
  void ArriveAtBlacksmith();

  // The board's level came from a code.
  bool IsSharedFight() const;

  bool randomMapPending = false;
  bool lastBattleWon = false;
};
