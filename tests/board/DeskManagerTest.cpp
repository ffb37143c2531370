/*
 * Builds levels from small text sketches with a DeskManager and checks the tiles, the enemy army,
 * the stored level, the gold display and the log that come out. Board wires up the containers,
 * templates and gold text the desk refers to; a test then adjusts the desk's fields and calls
 * CreateLevel, or CreateTiles or CreateUnits on its own. Tiles lie in one flat list, column after
 * column, and enemy units find their tile by an index into that list.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LevelSketch.h"
#include "board/ClearUnits.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "economy/UIGold.h"
#include "platform/BoxCollider.h"
#include "platform/LogCapture.h"
#include "platform/Navigation.h"
#include "platform/Scene.h"
#include "platform/Text.h"

using platform::GameObject;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::SketchLevel;

namespace {

// Each string is one column of seven tiles, so the eight columns give the 56 tiles counted below.
const std::vector<std::string> kStoryBoard = {".......", ".......", ".......", ".......",
                                              "-------", "-------", "-------", "-------"};

// The board with what it needs of the scene; units are bare objects named after their template, since the
// board calls none of their operations.
struct Board {
  platform::Scene scene;
  GameObject& root = scene.CreateObject("Board");
  DeskManager& desk = root.AddComponent<DeskManager>();
  GameObject& tiles = scene.CreateObject("Tiles", &root);
  platform::Text* redGold = nullptr;

  // The tile parent keeps its default place under root, so parentPosition is also the point from
  // which tile offsets are measured.
  explicit Board(glm::vec3 parentPosition = glm::vec3(0.0f)) {
    root.localPosition = parentPosition;
    desk.tileParent = tiles;
    desk.allyUnits = Container("AllyUnits");
    desk.enemyUnits = Container("EnemyUnits");
    desk.destroyedUnits = Container("DestroyedUnits");
    desk.tileAlly = TileTemplate("TileAlly");
    desk.tileEnemy = TileTemplate("TileEnemy");
    desk.tileObstaclePrefab = TileTemplate("TileObstacle");
    desk.archerUndead = &scene.CreateTemplate("archerUndead");
    desk.infantryUndead = &scene.CreateTemplate("infantryUndead");
    desk.pikemanUndead = &scene.CreateTemplate("pikemanUndead");
    desk.cavalryUndead = &scene.CreateTemplate("cavalryUndead");
    GameObject& display = scene.CreateObject("RedGold");
    redGold = &scene.CreateObject("txtRedGold", &display).AddComponent<platform::Text>();
    UIGold& gold = scene.CreateObject("Gold").AddComponent<UIGold>();
    gold.txtRedGold = redGold;
    gold.txtBlueGold = redGold;
    desk.uiGold = gold;
  }

  GameObject& Container(const char* name) {
    GameObject& container = scene.CreateObject(name, &root);
    container.AddComponent<ClearUnits>();
    return container;
  }

  GameObject& TileTemplate(const char* name) {
    GameObject& tile = scene.CreateTemplate(name);
    // The x and z of this box set the tile pitch: 1.0 plus the default margins gives steps of 1.02
    // along x and 1.03 along z.
    tile.AddComponent<platform::BoxCollider>().size = {1.0f, 0.2f, 1.0f};
    tile.AddComponent<UnitTile>();
    return tile;
  }

  GameObject& Tile(std::size_t index) const { return tiles.Child(index); }

  // Names come in child order, so comparing them with ElementsAre checks the order of the units as
  // well as their kinds.
  std::vector<std::string> Names(const GameObject& parent) const {
    std::vector<std::string> names;
    for (const auto& child : parent.Children()) names.push_back(child->name);
    return names;
  }
};

TEST(DeskManager, LaysOutTheTilesColumnByColumnFromTheBoardOrigin) {
  struct Case {
    const char* what;
    int xSize, zSize;
    std::size_t column, row;
    glm::vec3 offset;  // from the tile parent
  };
  // zSize sets the x of the first tile and xSize its z, both by integer halving: 7 / 2 = 3 and 8 /
  // 2 = 4, while -5 / 2 = -2 and -3 / 2 = -1. From there rows step down along x and columns step
  // down along z, so row 6 lies at 3 - 6 * 1.02 = -3.12.
  const Case cases[] = {
      {"first tile", 8, 7, 0, 0, {3.0f, -0.16f, 4.0f}},
      {"last tile of the first column", 8, 7, 0, 6, {3.0f - 6 * 1.02f, -0.16f, 4.0f}},
      {"first tile of the last column", 8, 7, 7, 0, {3.0f, -0.16f, 4.0f - 7 * 1.03f}},
      {"a tile inside", 8, 7, 5, 3, {3.0f - 3 * 1.02f, -0.16f, 4.0f - 5 * 1.03f}},
      {"odd sizes halve down", 5, 3, 0, 0, {1.0f, -0.16f, 2.0f}},
      {"negative sizes halve toward zero", -3, -5, 0, 0, {-2.0f, -0.16f, -1.0f}},
  };
  const glm::vec3 parent(10.0f, 2.0f, -5.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board(parent);
    board.desk.xSize = c.xSize;
    board.desk.zSize = c.zSize;
    board.desk.CreateTiles(SketchLevel(kStoryBoard));
    // The sketch alone decides how many tiles are made; xSize and zSize shift the origin, so 56
    // holds even for negative sizes.
    ASSERT_EQ(board.tiles.ChildCount(), 56u);
    const glm::vec3 at = board.Tile(c.column * 7 + c.row).Position() - parent;
    EXPECT_NEAR(at.x, c.offset.x, 1e-4f);
    EXPECT_NEAR(at.y, c.offset.y, 1e-4f);
    EXPECT_NEAR(at.z, c.offset.z, 1e-4f);
  }
}

TEST(DeskManager, TilePitchIsTheAllyTileBoxWithTheMarginsUnscaledByItsObject) {
  Board board;
  // The box gives 2.0 + 0.1 = 2.1 along x and 0.5 + 0.25 = 0.75 along z. If the object's scale of
  // 3 entered the pitch, the x step would be at least 6.
  board.desk.tileAlly->localScale = glm::vec3(3.0f);
  board.desk.tileAlly->GetComponent<platform::BoxCollider>()->size = {2.0f, 0.2f, 0.5f};
  board.desk.xMargin = 0.1f;
  board.desk.zMargin = 0.25f;
  board.desk.CreateTiles(SketchLevel({"..", ".."}));
  const glm::vec3 first = board.Tile(0).Position();
  EXPECT_NEAR(first.x - board.Tile(1).Position().x, 2.1f, 1e-5f);
  // With two tiles to a column, index 1 is the next row and index 2 opens the second column.
  EXPECT_NEAR(first.z - board.Tile(2).Position().z, 0.75f, 1e-5f);
}

// Which template each tile record gets, and which enemy unit stands on it.
TEST(DeskManager, ChoosesTheTileAndTheEnemyUnitByTheTileRecord) {
  struct Case {
    TileTypes tileType;
    TeamTypes teamType;
    UnitTypes unitType;
    const char* tile;
    const char* unit;  // empty: no unit
  };
  // An obstacle carries no unit, and neither does a tile of team ONE or a record of NONE. NORMAL
  // ground is an ally tile for team ONE and an enemy tile for the other teams listed, while HEAL
  // and DAMAGE take the ally template even for team TWO. Unit types without an undead template of
  // their own, such as MAGE, come out as infantry.
  const Case cases[] = {
      {TileTypes::NORMAL, TeamTypes::ONE, UnitTypes::NONE, "TileAlly", ""},
      {TileTypes::NORMAL, TeamTypes::ONE, UnitTypes::ARCHER, "TileAlly", ""},
      {TileTypes::NORMAL, TeamTypes::TWO, UnitTypes::NONE, "TileEnemy", ""},
      {TileTypes::NORMAL, TeamTypes::TWO, UnitTypes::ARCHER, "TileEnemy", "archerUndead"},
      {TileTypes::NORMAL, TeamTypes::NATURAL, UnitTypes::CAVALRY, "TileEnemy", "cavalryUndead"},
      {TileTypes::NORMAL, TeamTypes::SEVEN, UnitTypes::PIKEMAN, "TileEnemy", "pikemanUndead"},
      {TileTypes::NORMAL, TeamTypes::TWO, UnitTypes::INFANTRY, "TileEnemy", "infantryUndead"},
      {TileTypes::NORMAL, TeamTypes::TWO, UnitTypes::MAGE, "TileEnemy", "infantryUndead"},
      {TileTypes::NORMAL, TeamTypes::TWO, UnitTypes::HERO, "TileEnemy", "infantryUndead"},
      {TileTypes::NORMAL, TeamTypes::TWO, UnitTypes::ALL, "TileEnemy", "infantryUndead"},
      {TileTypes::OBSTACLE, TeamTypes::TWO, UnitTypes::ARCHER, "TileObstacle", ""},
      {TileTypes::OBSTACLE, TeamTypes::ONE, UnitTypes::NONE, "TileObstacle", ""},
      {TileTypes::HEAL, TeamTypes::TWO, UnitTypes::PIKEMAN, "TileAlly", "pikemanUndead"},
      {TileTypes::DAMAGE, TeamTypes::TWO, UnitTypes::PIKEMAN, "TileAlly", "pikemanUndead"},
      {TileTypes::HEAL, TeamTypes::ONE, UnitTypes::ARCHER, "TileAlly", ""},
  };
  const std::size_t count = std::size(cases);
  // One column holds all the records, so tile i belongs to cases[i]; the sketch gives plain ground
  // that the loop overwrites through the level's own records.
  auto level = SketchLevel({std::string(count, '.')});
  for (std::size_t i = 0; i < count; ++i) {
    TileData& tile = *level->tableData[0]->columnData[i];
    tile.tileType = cases[i].tileType;
    tile.teamType = cases[i].teamType;
    tile.unitType = cases[i].unitType;
  }
  Board board;
  board.desk.zSize = static_cast<int>(count);
  // The template is turned so that a copied rotation would show in the dot product with the
  // identity below.
  board.desk.tileAlly->localRotation = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
  board.desk.CreateLevel(level);

  ASSERT_EQ(board.tiles.ChildCount(), count);
  std::size_t units = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.tile) + " " + c.unit + " at " + std::to_string(i));
    GameObject& tile = board.Tile(i);
    const UnitTile& tileComponent = *tile.GetComponent<UnitTile>();
    EXPECT_EQ(tile.name, c.tile);
    EXPECT_EQ(tileComponent.tileData, level->tableData[0]->columnData[i]) << "the level's own record";
    EXPECT_FLOAT_EQ(glm::dot(tile.Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1.0f) << "laid without rotation";
    const bool carries = *c.unit != '\0';
    // The flag follows the unit, not the ground: an enemy tile whose record says NONE stays false.
    EXPECT_EQ(tileComponent.isEnemy, carries);
    if (!carries) continue;
    // Nine of the fifteen records carry a unit, so units counts apart from i and walks the
    // container in record order.
    ASSERT_LT(units, board.desk.enemyUnits->ChildCount());
    const GameObject& unit = board.desk.enemyUnits->Child(units++);
    EXPECT_EQ(unit.name, c.unit);
    EXPECT_LT(glm::distance(unit.Position(), tile.Position()), 1e-5f);
  }
  EXPECT_EQ(board.desk.enemyUnits->ChildCount(), units);
}

TEST(DeskManager, BuildingALevelAgainLeavesOneBoardAndOneArmy) {
  Board board;
  // The army lookup finds tile r of column 1 at 1 * zSize + r, so zSize must match the three-tile
  // columns; the default of 7 would ask for index 7 among six tiles.
  board.desk.zSize = 3;
  auto level = SketchLevel({"...", "iap"}, 450);
  board.desk.CreateLevel(level);
  // The second build has to empty these two containers as well. No frame runs before the counts
  // are checked, so the clearing must take effect at once.
  board.scene.CreateObject("ally", board.desk.allyUnits.Get());
  board.scene.CreateObject("corpse", board.desk.destroyedUnits.Get());
  board.desk.CreateLevel(level);

  EXPECT_EQ(board.tiles.ChildCount(), 6u);
  EXPECT_THAT(board.Names(*board.desk.enemyUnits), ElementsAre("infantryUndead", "archerUndead", "pikemanUndead"));
  EXPECT_EQ(board.desk.allyUnits->ChildCount(), 0u);
  EXPECT_EQ(board.desk.destroyedUnits->ChildCount(), 0u);
  ASSERT_EQ(board.desk.tilePoints.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(board.desk.tilePoints[i].Get(), &board.Tile(i)) << "only new tiles";
  EXPECT_EQ(board.desk.tableData, level);
  EXPECT_EQ(board.desk.redGoldForLevel, 450);
  EXPECT_EQ(board.redGold->text, "450");
}

TEST(DeskManager, PlacingTheArmyWithoutTilesLogsTheErrorAndCreatesNothing) {
  Board board;
  auto level = SketchLevel({"iii"});
  platform::LogCapture log;
  // CreateUnits needs the tiles that CreateTiles leaves behind. Without them it logs and creates
  // nothing, but the level is stored in tableData all the same.
  board.desk.CreateUnits(level);
  EXPECT_THAT(log.Texts(), ElementsAre("Generate tile before creating units !!!"));
  EXPECT_EQ(board.desk.enemyUnits->ChildCount(), 0u);
  EXPECT_EQ(board.desk.tableData, level);
}

// Units walk on the mesh built from the board: a board without one must say so, or its battle stands still unseen.
TEST(DeskManager, ABoardItsUnitsCannotWalkOnSaysSo) {
  struct Case {
    const char* what;
    std::vector<std::string> columns;
    bool walkable;
  };
  const Case cases[] = {{"open ground", {"...", "---"}, true}, {"obstacles only", {"###", "###"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    board.desk.zSize = 3;
    // Capturing begins after Board is set up, so just the messages from building the level are
    // compared.
    platform::LogCapture log;
    board.desk.CreateLevel(SketchLevel(c.columns));
    EXPECT_EQ(board.scene.System<platform::Navigation>().HasMesh(), c.walkable);
    if (c.walkable) {
      EXPECT_THAT(log.Texts(), testing::IsEmpty());
    } else {
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::WARNING);
      EXPECT_THAT(log.Lines()[0].text, HasSubstr("The board has no navigation mesh: nothing is walkable"));
    }
  }
}

TEST(DeskManager, WithoutWillCreateBuildingOnlyClearsTheBoard) {
  Board board;
  board.desk.zSize = 3;
  auto first = SketchLevel({"...", "ipc"}, 300);
  board.desk.CreateLevel(first);
  // With the flag off, the second call clears tiles and units and takes the new 800 into
  // redGoldForLevel, while tableData and the displayed 300 stay those of the first level.
  board.desk.willCreate = false;
  board.desk.CreateLevel(SketchLevel({"...", "aaa"}, 800));

  EXPECT_EQ(board.tiles.ChildCount(), 0u);
  EXPECT_EQ(board.desk.enemyUnits->ChildCount(), 0u);
  EXPECT_EQ(board.desk.redGoldForLevel, 800);
  EXPECT_EQ(board.desk.tableData, first);
  EXPECT_EQ(board.redGold->text, "300") << "no new red gold shown";
}

// The army is looked up as if every column held zSize tiles: a short column shifts the later columns'
// units onto other tiles, and those past the last tile are left out, each with one line.
TEST(DeskManager, AShortColumnShiftsTheArmyAndLeavesOutUnitsPastTheLastTile) {
  Board board;
  // The columns hold 7 + 3 + 7 = 17 tiles, indexes 0 to 16. Column 2 really begins at index 10,
  // but its units are looked up from 2 * 7 = 14, so rows 0 to 2 land on 14 to 16, and rows 3 to 6
  // ask for 17 to 20, which do not exist.
  auto level = SketchLevel({".......", "...", "iiiaaaa"});
  platform::LogCapture log;
  board.desk.CreateLevel(level);

  ASSERT_EQ(board.tiles.ChildCount(), 17u);
  EXPECT_THAT(board.Names(*board.desk.enemyUnits), ElementsAre("infantryUndead", "infantryUndead", "infantryUndead"));
  for (std::size_t r = 0; r < 3; ++r) {
    GameObject& lookedUp = board.Tile(14 + r);
    // The records of these three tiles name archers, yet infantry stands here: both the unit's
    // place and the flag go by the looked-up index.
    EXPECT_TRUE(lookedUp.GetComponent<UnitTile>()->isEnemy);
    EXPECT_LT(glm::distance(board.desk.enemyUnits->Child(r).Position(), lookedUp.Position()), 1e-5f);
  }
  ASSERT_EQ(log.Lines().size(), 4u);
  for (std::size_t r = 3; r < 7; ++r) {
    EXPECT_EQ(log.Lines()[r - 3].level, platform::LogLevel::ERROR);
    EXPECT_THAT(log.Lines()[r - 3].text, HasSubstr("column 2, tile " + std::to_string(r)));
  }
}

}  // namespace
