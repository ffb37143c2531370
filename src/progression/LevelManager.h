// Keeps the level list built from the level texts, links each story level to its state in the progress, drives
// the level map (signs, selection marker, pages, the random map once every story level is won) and makes random
// levels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/ILoadData.h"
#include "core/StarBook.h"
#include "core/TableData.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class DeskManager;
class LevelObject;
class OnGame;

class LevelManager final : public platform::Component, public VoGameData::Interfaces::ILoadData {
 public:
  // The first map page shows the levels below this index, the second the rest.
  static constexpr int SECOND_PAGE_FROM = 11;

  platform::Ref<DeskManager> deskManager;
  platform::Ref<platform::GameObject> levelSelection;
  bool isAutoLevel = false;
  std::vector<std::string> levels;
  std::vector<std::string> autoLevels;
  std::vector<platform::Ref<platform::GameObject>> levelMaps;
  std::vector<platform::Ref<platform::GameObject>> levelGroups;
  platform::Ref<platform::GameObject> xSign;
  platform::Ref<platform::GameObject> levelSign;
  platform::Ref<platform::GameObject> randoMap;
  platform::Ref<platform::GameObject> randomMapLSP;
  platform::Ref<OnGame> onGame;
  // Each marker's smallest hit area, wide and high, in units of the screen canvas.
  float markerHitSize = 0.0f;
  std::vector<std::shared_ptr<TableData>> tables;
  int currentLevelIndex = 0;
  std::shared_ptr<VoGameData::GameData> gameData;
  StarBook stars;

  // Builds the level list from the chosen texts and reads the stars.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLoadData(std::shared_ptr<VoGameData::GameData> gd) override;

  void SetTableDataForUiLevels();
  void SetLevelSelectionPosition();
  void CheckLevelMaps();
  // The page of the current level index: 0 below SECOND_PAGE_FROM, else 1.
  int CurrentMapPage() const { return currentLevelIndex >= SECOND_PAGE_FROM ? 1 : 0; }
  // Shows map page 0 or 1 and its group, for the player to look at; the selection marker shows on the current
  // level's page only. CheckLevelMaps shows the current level's page this way.
  void ShowMapPage(int page);
  int ShownMapPage() const;
  void HideNextLevelRedRing(int nextLevelIndex);
  // Keeps a victory's stars when they beat the level's best, in the file and on its marker; returns the best.
  int RecordStars(const std::string& levelId, int earned);
  // Forgets every level's stars, in the file too, when the player starts the whole game over.
  void ForgetStars();
  // Marks the level of that state on the map and moves the map on. After the last story level the random map
  // waits for ShowRandomMap, so the victory stays on screen until the player leaves it.
  void SetLevelCompleteState(const std::shared_ptr<LevelState>& levelState);
  // The random phase: both pages and both groups hidden, the random map shown with the selection marker on it.
  void ShowRandomMap();

  // One new record per text, in the order of the texts.
  std::vector<std::shared_ptr<TableData>> GenerateTableData(const std::vector<std::string>& texts) const;
  // A new level on a board of `columnSize` columns of `rowSize` tiles, drawn from the shared random generator;
  // changes nothing else.
  std::shared_ptr<TableData> CreateRandomLevel() const;

  // The enemy army of a random level, by kind.
  struct Army {
    int archers = 0;
    int infantry = 0;
    int pikemen = 0;
    int cavalry = 0;
  };
  // The gold of a random level with that army: its price at the player's unit prices, red gold with
  // `redGoldPercentage` percent on top and blue gold `blueGoldPercentage` percent of it, each truncated after the
  // multiplication.
  static void PriceRandomLevel(TableData& level, const Army& army, int redGoldPercentage, int blueGoldPercentage);
  // Prices a board of the random levels' shape by the undead standing on it, as CreateRandomLevel does.
  void PriceRandomLevel(TableData& level) const;
  // The random levels' board: `columnSize` columns of `rowSize` tiles, the first half the player's side.
  int RandomLevelColumns() const { return columnSize; }
  int RandomLevelRows() const { return rowSize; }

  // The markers in map order: the children of each level group in turn.
  std::vector<platform::GameObject*> Markers() const;
  // The marker's component, once the map is set up.
  static LevelObject* LevelObjectOf(const platform::GameObject& marker);

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  void ShowPage(std::size_t index, bool shown);
  void ShowGroup(std::size_t index, bool shown);
  void PlaceSelectionAt(const platform::GameObject& place);

  int rowSize = 7;
  int columnSize = 8;
  int obstacleTileSize = 6;
  int enemySize = 5;
  int enemySizeUpLimit = 13;
  int blueGoldPercentage = 3;
  int redGoldPercentage = 0;
};
