// The level map's screen: the level information scroll that a marker opens (and that builds the level's board at
// once), the battle button into the game zone, and the ways to the menu, the blacksmith, a random level and a
// reset of all progress.
#pragma once

#include <functional>
#include <memory>

#include "core/GameData.h"
#include "core/ILoadData.h"
#include "core/TableData.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "progression/ILevelInformation.h"
#include "screens/CameraAnimation.h"

class DeskManager;
class LevelManager;
namespace VoGameData {
class GameDataController;
}

class OnLevel final : public ILevelInformation, public VoGameData::Interfaces::ILoadData {
 public:
  platform::Ref<VoGameData::GameDataController> gameDataController;
  platform::Ref<LevelManager> levelManager;
  platform::Ref<CameraAnimation> cameraAnimation;
  platform::Ref<platform::Button> btMenuZone;
  platform::Ref<platform::Button> btBlacksmithZone;
  platform::Ref<platform::GameObject> onLevel;
  platform::Ref<platform::GameObject> onMenu;
  platform::Ref<platform::GameObject> onBlacksmith;
  platform::Ref<platform::GameObject> onGame;
  platform::Ref<platform::GameObject> pnlLevelInformation;
  platform::Ref<platform::Button> btGoBatte;
  // In the battle button's place on the scroll of a level not reached yet: what opens it.
  platform::Ref<platform::Text> txtLocked;
  platform::Ref<platform::Button> btCloseScroll;
  platform::Ref<platform::Text> txtLevelTitle;
  platform::Ref<platform::Text> txtLevelRedGold;
  platform::Ref<platform::Text> txtLevelBlueGold;
  platform::Ref<platform::Text> txtEnemyCount;
  platform::Ref<platform::Button> btResetLevels;
  platform::Ref<platform::Button> btRandomLevel;
  std::shared_ptr<TableData> leveldata;
  DCreateDestEvent createEvent;
  std::shared_ptr<VoGameData::GameData> gameData;
  platform::Ref<DeskManager> deskManager;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // Random levels are played once the story is over; before that the map's markers lead the way.
  void OnUpdate() override;
  void OnLoadData(std::shared_ptr<VoGameData::GameData> gd) override;

  void ShowLevelInformations(std::shared_ptr<TableData> leveldata, DCreateDestEvent createEvent) override;
  void ShowLevelInformationsForRandom(std::shared_ptr<TableData> leveldata, DCreateDestEvent createEvent);
  void OnClickGoBattle();
  void OnCloseScroll();
  void OnClickMenuZone();
  void OnClickBlacksmithZone();
  void OnCreateRandomLevel();
  void OnClickResetLevels();

  // The level map is on screen and the camera stands still over it.
  bool AcceptsLevelPress() const override;
  // Every story level is won: the map shows the random map.
  bool StoryIsOver() const;
  // A completed story level, the current one, the daily challenge, or a random level once the story is over.
  bool MayPlay(const TableData& level) const;

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  void ShowTexts(const TableData& level);
  void ArriveAtGame();
  void ArriveAtMenu();
  void ArriveAtBlacksmith();
};
