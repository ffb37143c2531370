/*
 * Pairs level texts, saved level states and map markers by index, and keeps the map in step with
 * the progress. OnCreate builds the tables; a load then links the saved states to them before
 * anything is placed, because later lookups go through each marker's levelState. currentLevelIndex
 * picks the page, while the selection marker follows the id of gameData's current level. Making
 * and pricing a random board changes no member.
 */
#include "progression/LevelManager.h"

#include <algorithm>

#include "core/GameDataLoadSubject.h"
#include "core/GameDataStatics.h"
#include "core/LevelText.h"
#include "core/Prices.h"
#include "core/UnitKinds.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "progression/LevelObject.h"

using VoGameData::Subjects::GameDataLoadSubject;

namespace {

bool IsLast(const VoGameData::GameData& data) {
  return data.currentLevel->levelId == VoGameData::GameDataStatics::LAST_LEVEL_ID;
}

// A random integer from `low` to `high`, both reachable.
int Between(int low, int high) { return platform::Random::Range(low, high + 1); }

}  // namespace

void LevelManager::OnCreate() {
  tables = GenerateTableData(isAutoLevel ? autoLevels : levels);
  stars.Load(StarBook::PATH_NAME());
}

void LevelManager::OnEnable() { GameDataLoadSubject::onLoadData(GetScene()).Join({this, &ILoadData::OnLoadData}); }

void LevelManager::OnDisable() { GameDataLoadSubject::onLoadData(GetScene()).Leave({this, &ILoadData::OnLoadData}); }

void LevelManager::OnLoadData(std::shared_ptr<VoGameData::GameData> gd) {
  gameData = std::move(gd);
  if (IsLast(*gameData)) {
    ShowRandomMap();
  } else {
    if (randoMap) randoMap->SetActive(false);
    // Comes before the next two calls: it gives the markers their level states and sets
    // currentLevelIndex, which SetLevelSelectionPosition and CheckLevelMaps read.
    SetTableDataForUiLevels();
    SetLevelSelectionPosition();
    CheckLevelMaps();
  }
  platform::Log::Info("Levels loaded");
}

void LevelManager::SetTableDataForUiLevels() {
  const std::vector<platform::GameObject*> markers = Markers();
  // Markers, level texts and saved states are paired by index; a marker beyond either list stays unset.
  const std::size_t paired = std::min({markers.size(), tables.size(), gameData->levelStates.size()});
  for (std::size_t i = 0; i < paired; ++i) {
    TableData& level = *tables[i];
    level.levelState = gameData->levelStates[i];
    platform::GameObject& marker = *markers[i];
    LevelObject* object = LevelObjectOf(marker);
    // A marker gets its component on the first load and keeps it on later ones, so loading again
    // adds no second.
    if (!object) object = &marker.AddComponent<LevelObject>();
    object->SetLevel(tables[i], gameData->currentLevel, xSign, levelSign);
    object->hitSize = markerHitSize;
    object->ShowStars(stars.Best(level.levelState->levelId));
    if (level.levelState->levelId == gameData->currentLevel->levelId) currentLevelIndex = static_cast<int>(i);
  }
}

void LevelManager::SetLevelSelectionPosition() {
  // Before the first load there is no current level to mark.
  if (!gameData || IsLast(*gameData)) return;
  for (const platform::GameObject* marker : Markers()) {
    const LevelObject* object = LevelObjectOf(*marker);
    if (object && object->leveldata->levelState->levelId == gameData->currentLevel->levelId) {
      PlaceSelectionAt(*marker);
      return;
    }
  }
}

void LevelManager::CheckLevelMaps() {
  platform::Log::Info("CL" + std::to_string(currentLevelIndex));
  ShowMapPage(CurrentMapPage());
}

void LevelManager::ShowMapPage(int page) {
  // Any value but 1 shows the first page. With currentLevelIndex 10 the selection marker shows on
  // page 0, with 11 on page 1.
  const bool secondPage = page == 1;
  ShowPage(0, !secondPage);
  ShowGroup(0, !secondPage);
  ShowGroup(1, secondPage);
  ShowPage(1, secondPage);
  // Over the other page the selection marker would float over a stranger.
  if (levelSelection) levelSelection->SetActive(page == CurrentMapPage());
}

// Judged by the second group alone; with both groups hidden, as on the random map, the answer is
// still 0.
int LevelManager::ShownMapPage() const {
  return levelGroups.size() > 1 && levelGroups[1] && levelGroups[1]->ActiveSelf() ? 1 : 0;
}

void LevelManager::HideNextLevelRedRing(int nextLevelIndex) {
  if (nextLevelIndex < 0 || nextLevelIndex >= static_cast<int>(tables.size())) return;
  const std::string& levelId = tables[static_cast<std::size_t>(nextLevelIndex)]->levelState->levelId;
  for (const platform::GameObject* marker : Markers()) {
    LevelObject* object = LevelObjectOf(*marker);
    if (object && object->leveldata->levelState->levelId == levelId) {
      object->HideLevelSign();
      return;
    }
  }
}

void LevelManager::ForgetStars() {
  stars.levels.clear();
  stars.Save(StarBook::PATH_NAME());
}

int LevelManager::RecordStars(const std::string& levelId, int earned) {
  if (stars.Record(levelId, earned)) {
    stars.Save(StarBook::PATH_NAME());
    for (const platform::GameObject* marker : Markers()) {
      LevelObject* object = LevelObjectOf(*marker);
      if (object && object->leveldata->levelState->levelId == levelId) object->ShowStars(earned);
    }
  }
  return stars.Best(levelId);
}

void LevelManager::SetLevelCompleteState(const std::shared_ptr<LevelState>& levelState) {
  for (const platform::GameObject* marker : Markers()) {
    LevelObject* object = LevelObjectOf(*marker);
    // Compares pointers, not ids: it matches because SetTableDataForUiLevels hands each table the
    // very LevelState object held in gameData.
    if (object && object->leveldata->levelState == levelState) object->ShowXsign();
  }
  // Moves on even when no marker matched, so call this once per victory. With 20 tables, winning
  // index 19 makes it 20 and the map stays as it is.
  ++currentLevelIndex;
  if (currentLevelIndex < static_cast<int>(tables.size())) {
    CheckLevelMaps();
    HideNextLevelRedRing(currentLevelIndex);
    SetLevelSelectionPosition();
    return;
  }
  platform::Log::Info("Oyun bitti");
}

void LevelManager::ShowRandomMap() {
  ShowPage(0, false);
  ShowGroup(0, false);
  ShowGroup(1, false);
  ShowPage(1, false);
  if (randoMap) randoMap->SetActive(true);
  // ShowMapPage may have hidden it while the player looked at the other page.
  if (levelSelection) levelSelection->SetActive(true);
  if (randomMapLSP) PlaceSelectionAt(*randomMapLSP);
}

std::vector<std::shared_ptr<TableData>> LevelManager::GenerateTableData(const std::vector<std::string>& texts) const {
  std::vector<std::shared_ptr<TableData>> result;
  result.reserve(texts.size());
  for (const auto& text : texts) result.push_back(LevelText::Parse(text));
  return result;
}

// The daily challenge replays this under a fixed seed, so adding, dropping or reordering a draw
// changes the boards its days give.
std::shared_ptr<TableData> LevelManager::CreateRandomLevel() const {
  auto level = std::make_shared<TableData>();
  std::vector<TileData*> candidates;
  for (int c = 0; c < columnSize; ++c) {
    auto column = std::make_shared<ColumnData>();
    for (int r = 0; r < rowSize; ++r) {
      auto tile = std::make_shared<TileData>();
      tile->tileType = TileTypes::NORMAL;
      tile->teamType = TeamTypes::ONE;
      tile->raceType = RaceTypes::ELF;
      tile->unitType = UnitTypes::NONE;
      if (c >= columnSize / 2) {
        tile->teamType = TeamTypes::TWO;
        tile->raceType = RaceTypes::UNDEAD;
        // The raw pointer stays valid after the move below, as the column then owns the same tile.
        candidates.push_back(tile.get());
      }
      column->columnData.push_back(std::move(tile));
    }
    level->tableData.push_back(std::move(column));
  }

  if (obstacleTileSize > 0) {
    constexpr int kObstaclePlacements = 6;
    for (int i = 0; i < kObstaclePlacements; ++i) {
      // Keeps the outer edge free: on the 8 by 7 board, columns 1 to 6 and rows 1 to 5. The same
      // tile can be drawn twice, so six placements may leave fewer obstacles.
      const int column = Between(1, columnSize - 2);
      const int row = Between(1, rowSize - 2);
      TileData* tile =
          level->tableData[static_cast<std::size_t>(column)]->columnData[static_cast<std::size_t>(row)].get();
      tile->tileType = TileTypes::OBSTACLE;
      // An obstacle must not receive a unit. For a tile on the player's half, or one already
      // removed, this does nothing.
      candidates.erase(std::remove(candidates.begin(), candidates.end(), tile), candidates.end());
    }
  }

  PerKind<int> counts{};
  // The undead half has 28 tiles and obstacles take at most 6, so at least 22 remain for up to 13
  // enemies and the pick below never meets an empty list.
  const int enemies = Between(enemySize, enemySizeUpLimit);
  for (int i = 0; i < enemies; ++i) {
    const auto pick = static_cast<std::size_t>(Between(0, static_cast<int>(candidates.size()) - 1));
    const auto kind = static_cast<std::size_t>(Between(0, 3));
    candidates[pick]->unitType = kUnitKinds[kind].type;
    ++counts[kind];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }

  level->levelState = std::make_shared<LevelState>();
  level->levelState->levelId = platform::Random::NewIdentifier();
  level->levelState->isCompleted = false;
  // Names the counts by position, so this order must follow that of kUnitKinds; a swap would price
  // the wrong kinds.
  const auto [archers, infantry, pikemen, cavalry] = counts;
  level->enemyCount = pikemen + cavalry + archers + infantry;
  PriceRandomLevel(*level, {archers, infantry, pikemen, cavalry}, redGoldPercentage, blueGoldPercentage);
  level->title = "New Random Level";
  return level;
}

void LevelManager::PriceRandomLevel(TableData& level, const Army& army, int redGoldPercentage, int blueGoldPercentage) {
  const int price = army.infantry * Prices::infantryPrice + army.archers * Prices::archerPrice +
                    army.cavalry * Prices::cavalryPrice + army.pikemen * Prices::pikemanPrice;
  // Multiplies before dividing, as 3 / 100 is 0 in whole numbers. At a price of 250, 3 percent
  // gives 750 / 100 = 7 blue gold, and 0 percent leaves the red gold at 250.
  level.redGold = price + price * redGoldPercentage / 100;
  level.blueGold = price * blueGoldPercentage / 100;
}

void LevelManager::PriceRandomLevel(TableData& level) const {
  PerKind<int> counts{};
  // Counts by the kind's slot what CreateRandomLevel counts while placing; tiles without a known
  // unit kind are passed over.
  for (const auto& column : level.tableData)
    for (const auto& tile : column->columnData)
      if (tile->teamType != TeamTypes::ONE)
        if (const UnitKind* kind = UnitKinds::Find(tile->unitType)) ++counts[kind->slot];
  const auto [archers, infantry, pikemen, cavalry] = counts;
  PriceRandomLevel(level, {archers, infantry, pikemen, cavalry}, redGoldPercentage, blueGoldPercentage);
}

std::vector<platform::GameObject*> LevelManager::Markers() const {
  std::vector<platform::GameObject*> markers;
  // Indexes run on across groups: with 11 children in the first, the second starts at 11. This
  // order must match that of the level texts.
  for (const auto& group : levelGroups)
    if (group)
      for (const auto& child : group->Children()) markers.push_back(child.get());
  return markers;
}

LevelObject* LevelManager::LevelObjectOf(const platform::GameObject& marker) {
  return marker.GetComponent<LevelObject>();
}

void LevelManager::ShowPage(std::size_t index, bool shown) {
  // A page beyond the list or left unset is skipped, so a map with fewer pages needs no special
  // case.
  if (index < levelMaps.size() && levelMaps[index]) levelMaps[index]->SetActive(shown);
}

void LevelManager::ShowGroup(std::size_t index, bool shown) {
  if (index < levelGroups.size() && levelGroups[index]) levelGroups[index]->SetActive(shown);
}

void LevelManager::PlaceSelectionAt(const platform::GameObject& place) {
  if (levelSelection) levelSelection->SetPosition(place.Position());
}

void LevelManager::VisitReferences(platform::RefVisitor& visit) {
  visit(deskManager)(levelSelection)(levelMaps)(levelGroups)(xSign)(levelSign)(randoMap)(randomMapLSP)(onGame);
}
