#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "EconomyGround.h"
#include "battle/BattleStateController.h"
#include "battle/UnitManager.h"
#include "board/DummyUnitCreation.h"
#include "core/GameLayers.h"
#include "core/Prices.h"
#include "economy/UpgradeManager.h"
#include "economy/WarningManager.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "progression/LevelManager.h"

using platform::GameObject;
using testing_support::EconomyGround;

namespace {

class PlacementTest : public testing::Test {
 protected:
  // Must stay above the two references, which are bound to its parts as the members are
  // initialised in order.
  EconomyGround game;
  UnitSelection& selection = *game.parts.economy.unitSelection;
  DummyUnitCreation& hand = *game.parts.economy.dummyUnitCreation;

  // Infantry is reached through the default, so a kind without a case of its own also gets the
  // infantry button.
  GameObject& Button(UnitTypes kind) const {
    switch (kind) {
      case UnitTypes::ARCHER:
        return *selection.btArcher->GetGameObject();
      case UnitTypes::CAVALRY:
        return *selection.btCavalry->GetGameObject();
      case UnitTypes::PIKEMAN:
        return *selection.btPikeman->GetGameObject();
      default:
        return *selection.btInfantary->GetGameObject();
    }
  }
  // A drag from the unit button through the tiles, dropped on the last.
  void Buy(UnitTypes kind, const std::vector<glm::vec2>& through) { game.Drag(game.ScreenOf(Button(kind)), through); }
  void Buy(UnitTypes kind, int column, int row) { Buy(kind, {game.ScreenOf(column, row)}); }
  // The sign that says where to sell: on the ground beyond the board, where no tile is.
  glm::vec2 OffTheBoard() const { return game.ScreenOf(*hand.pnlDummyUnitDestroy); }

  // Null when the tile holds no unit. This reads the tile's own record, not what stands there in
  // the scene.
  GameObject* UnitOn(int column, int row) const { return game.Tile(column, row).unit.Get(); }
  bool WarningShows(const std::string& text) const {
    const WarningManager& warning = *game.parts.battlefield.interface.warningManager;
    return warning.pnlWarning->ActiveSelf() && warning.warnningMsgText->text == text;
  }
};

TEST_F(PlacementTest, ABuyIsPaidWithExactlyThePriceAndRefusedForOneRedGoldLess) {
  struct Case {
    UnitTypes kind;
    int price;
    const char* templateName;
  };
  const Case cases[] = {{UnitTypes::INFANTRY, 100, "infantryElf"},
                        {UnitTypes::PIKEMAN, 125, "pikemanElf"},
                        {UnitTypes::ARCHER, 150, "archerElf"},
                        {UnitTypes::CAVALRY, 175, "cavalryElf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    game.Plan(c.price);
    game.log.Clear();
    Buy(c.kind, 1, 2);
    ASSERT_EQ(game.AllyCount(), 1u);
    const GameObject& unit = game.desk.allyUnits->Child(0);
    EXPECT_EQ(UnitOn(1, 2), &unit);
    EXPECT_EQ(unit.GetComponent<UnitManager>()->unitType, c.kind);
    // On the tile itself, at the tile's height.
    EXPECT_TRUE(game.StandsOn(unit, 1, 2));
    EXPECT_EQ(game.desk.redGoldForLevel, 0);
    EXPECT_EQ(game.RedGoldText(), "0");
    EXPECT_THAT(game.log.Texts(), testing::Contains(std::string("NORMAL: ") + c.templateName + " (GameObject)"));

    game.Plan(c.price - 1);
    Buy(c.kind, 1, 2);
    EXPECT_EQ(game.AllyCount(), 0u);
    EXPECT_EQ(UnitOn(1, 2), nullptr);
    EXPECT_EQ(game.RedGoldText(), std::to_string(c.price - 1));
    EXPECT_TRUE(WarningShows("Not enough Red Gold to buy this unit."));
    EXPECT_EQ(hand.dummyUnits->ChildCount(), 0u);
  }
}

TEST_F(PlacementTest, TheDummyFollowsTheDragOverFreeAllyTilesOnTheGroundPlane) {
  game.Plan(1000);
  Buy(UnitTypes::INFANTRY, 0, 0);
  game.Down(game.ScreenOf(Button(UnitTypes::ARCHER)));
  // Until the finger reaches a free ally tile the drop would buy nothing, and no dummy is seen.
  game.Move(game.ScreenOf(Button(UnitTypes::ARCHER)) + glm::vec2(0.0f, 40.0f));
  ASSERT_EQ(hand.dummyUnits->ChildCount(), 1u);
  EXPECT_FALSE(hand.dummyUnits->Child(0).ActiveSelf());
  game.Move(game.ScreenOf(1, 1));
  game.Move(game.ScreenOf(1, 1) + glm::vec2(2.0f, 0.0f));
  ASSERT_EQ(hand.dummyUnits->ChildCount(), 1u);
  const GameObject& dummy = hand.dummyUnits->Child(0);
  const glm::vec3 tile = game.Tile(1, 1).GetGameObject()->Position();
  EXPECT_TRUE(EconomyGround::StandsAt(dummy, glm::vec3(tile.x, 0.0f, tile.z)));
  EXPECT_TRUE(hand.pnlDummyUnitDestroy->ActiveSelf());
  EXPECT_EQ(game.AllyCount(), 1u);
  // An occupied, an enemy and an obstacle tile leave it where it stood.
  for (glm::vec2 over : {game.ScreenOf(0, 0), game.ScreenOf(5, 3), game.ScreenOf(7, 3)}) {
    game.Move(over);
    EXPECT_TRUE(EconomyGround::StandsAt(dummy, glm::vec3(tile.x, 0.0f, tile.z)));
    EXPECT_TRUE(dummy.ActiveSelf());
  }
  // Off the board, and back over a tile that takes no unit, the drop buys nothing: no dummy.
  game.Move(OffTheBoard());
  EXPECT_FALSE(dummy.ActiveSelf());
  game.Move(game.ScreenOf(5, 3));
  EXPECT_FALSE(dummy.ActiveSelf());
  game.Move(game.ScreenOf(2, 1));
  EXPECT_TRUE(dummy.ActiveSelf());
  game.Up();
  EXPECT_FALSE(hand.pnlDummyUnitDestroy->ActiveSelf());
  EXPECT_EQ(hand.dummyUnits->ChildCount(), 0u);
}

TEST_F(PlacementTest, ADropWhereNoFreeAllyTileIsBuysOnTheLastOneTheDummyStoodOnOrNothing) {
  struct Case {
    const char* what;
    std::vector<glm::vec2> through;
    bool bought;
  };
  // Drags from the buttons leave the camera where it is, so the tiles keep their places on the screen.
  game.Plan(1000);
  const glm::vec2 free = game.ScreenOf(2, 2);
  const std::vector<Case> cases = {
      {"an occupied tile after a free one", {free, free + glm::vec2(2.0f, 0.0f), game.ScreenOf(0, 0)}, true},
      {"an enemy tile after a free one", {free, free + glm::vec2(2.0f, 0.0f), game.ScreenOf(5, 3)}, true},
      {"an enemy tile, never over a free one", {game.ScreenOf(6, 3), game.ScreenOf(5, 3)}, false},
      {"an obstacle, never over a free one", {game.ScreenOf(6, 3), game.ScreenOf(7, 3)}, false},
      {"the ground after a free one", {free, free + glm::vec2(2.0f, 0.0f), OffTheBoard()}, false},
      {"an enemy tile after a free one and the ground",
       {free, free + glm::vec2(2.0f, 0.0f), OffTheBoard(), game.ScreenOf(5, 3)},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.Plan(1000);
    Buy(UnitTypes::INFANTRY, 0, 0);
    Buy(UnitTypes::PIKEMAN, c.through);
    EXPECT_EQ(game.AllyCount(), c.bought ? 2u : 1u);
    EXPECT_EQ(UnitOn(2, 2) != nullptr, c.bought);
    EXPECT_EQ(game.desk.redGoldForLevel, 1000 - Prices::infantryPrice - (c.bought ? Prices::pikemanPrice : 0));
    EXPECT_EQ(hand.dummyUnits->ChildCount(), 0u);
  }
}

TEST_F(PlacementTest, APlacedUnitFollowsThePressFromTileToTileAndTheRecordsFollowIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> through;  // tiles after the unit's own (0, 2)
    std::pair<int, int> endsOn;
  };
  // In the third row the unit goes to the free tile (1, 3), is not let onto the occupied (1, 2),
  // and so is recorded on (1, 3) at the release. In the fourth it finds no free tile and keeps (0,
  // 2).
  const std::vector<Case> cases = {
      {"pressed and released in place", {}, {0, 2}},
      {"across an occupied tile to a free one", {{1, 2}, {2, 2}}, {2, 2}},
      {"released over an occupied tile after a free one", {{1, 3}, {1, 2}}, {1, 3}},
      {"released over an occupied tile", {{1, 2}}, {0, 2}},
      {"released over an enemy tile", {{1, 3}, {4, 3}}, {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.Plan(1000);
    Buy(UnitTypes::ARCHER, 0, 2);
    Buy(UnitTypes::INFANTRY, 1, 2);
    GameObject* moved = UnitOn(0, 2);
    GameObject* other = UnitOn(1, 2);
    std::vector<glm::vec2> path;
    // The unit's own tile is left out because the drag starts there. An empty path makes the drag
    // a plain press and release.
    for (const auto& [column, row] : c.through) path.push_back(game.ScreenOf(column, row));
    const glm::vec3 camera = game.parts.battlefield.interface.mainCamera->Position();
    game.Drag(game.ScreenOf(0, 2), path);
    EXPECT_EQ(game.parts.battlefield.interface.mainCamera->Position(), camera) << "the board slid while a unit moved";
    const auto [column, row] = c.endsOn;
    EXPECT_EQ(UnitOn(column, row), moved);
    EXPECT_EQ(UnitOn(1, 2), c.endsOn == std::make_pair(1, 2) ? moved : other);
    // The old tile must forget the unit, except in the two rows that end where they began.
    if (c.endsOn != std::make_pair(0, 2)) {
      EXPECT_EQ(UnitOn(0, 2), nullptr);
    }
    EXPECT_TRUE(game.StandsOn(*moved, column, row));
    // Moving is free: 1000 - 150 - 100 stays 750 in every row.
    EXPECT_EQ(game.desk.redGoldForLevel, 1000 - Prices::archerPrice - Prices::infantryPrice);
    EXPECT_FALSE(hand.pnlDummyUnitDestroy->ActiveSelf());
  }
}

TEST_F(PlacementTest, APlacedUnitDroppedOffTheBoardIsSoldForItsFullPriceWhateverItsUpgrades) {
  GameObject* ground = nullptr;
  for (const auto& root : game.scene.Roots())
    if (root->name == "Ground") ground = root.get();
  ASSERT_NE(ground, nullptr);
  // Beside the board on the ground, and where not even the ground is: the sky.
  for (bool groundThere : {true, false}) {
    SCOPED_TRACE(groundThere ? "over the ground" : "over the sky");
    ground->SetActive(groundThere);
    game.parts.economy.upgradeManager->cavalryUpgrades->healthLevel = 4;
    game.Plan(Prices::cavalryPrice);
    Buy(UnitTypes::CAVALRY, 3, 3);
    const platform::Ref<GameObject> unit = UnitOn(3, 3);
    ASSERT_TRUE(unit);
    EXPECT_EQ(game.RedGoldText(), "0");
    game.Down(game.ScreenOf(3, 3));
    game.Move(game.ScreenOf(2, 3));
    game.Move(OffTheBoard());
    // Held there, the unit is shown as the release will leave it: gone.
    EXPECT_FALSE(unit->ActiveSelf());
    EXPECT_TRUE(hand.pnlDummyUnitDestroy->ActiveSelf());
    game.Up();
    EXPECT_EQ(UnitOn(3, 3), nullptr);
    EXPECT_FALSE(unit);
    EXPECT_EQ(game.AllyCount(), 0u);
    EXPECT_EQ(game.desk.redGoldForLevel, Prices::cavalryPrice);
    EXPECT_EQ(game.RedGoldText(), std::to_string(Prices::cavalryPrice));
    EXPECT_FALSE(hand.pnlDummyUnitDestroy->ActiveSelf());
  }
}

TEST_F(PlacementTest, APlacedUnitHeldOffTheBoardComesBackWithTheFinger) {
  game.Plan(1000);
  Buy(UnitTypes::INFANTRY, 0, 2);
  Buy(UnitTypes::ARCHER, 1, 2);
  GameObject* unit = UnitOn(0, 2);
  game.Down(game.ScreenOf(0, 2));
  game.Move(game.ScreenOf(2, 3));
  game.Move(OffTheBoard());
  ASSERT_FALSE(unit->ActiveSelf());
  // Back over a tile that takes no unit: the release keeps it on its own tile, and there it is shown.
  game.Move(game.ScreenOf(1, 2));
  EXPECT_TRUE(unit->ActiveSelf());
  EXPECT_TRUE(game.StandsOn(*unit, 0, 2));
  game.Up();
  EXPECT_EQ(UnitOn(0, 2), unit);
  EXPECT_TRUE(game.StandsOn(*unit, 0, 2));
  EXPECT_EQ(game.desk.redGoldForLevel, 1000 - Prices::infantryPrice - Prices::archerPrice);
}

TEST_F(PlacementTest, AReleaseOverAUiXElementPutsTheUnitBackOnItsOwnTileWhereItIsShownMeanwhile) {
  game.Plan(1000);
  Buy(UnitTypes::INFANTRY, 0, 2);
  GameObject* unit = UnitOn(0, 2);

  game.Down(game.ScreenOf(0, 2));
  game.Move(game.ScreenOf(2, 3), 2);
  EXPECT_TRUE(game.StandsOn(*unit, 2, 3));
  game.Move(game.ScreenOf(Button(UnitTypes::ARCHER)));
  EXPECT_TRUE(game.StandsOn(*unit, 0, 2));
  EXPECT_TRUE(unit->ActiveSelf());
  game.Up();
  EXPECT_EQ(UnitOn(0, 2), unit);
  EXPECT_EQ(UnitOn(2, 3), nullptr);
  EXPECT_TRUE(game.StandsOn(*unit, 0, 2));
  EXPECT_FALSE(hand.pnlDummyUnitDestroy->ActiveSelf());
  EXPECT_EQ(game.desk.redGoldForLevel, 1000 - Prices::infantryPrice);
}

// Scenery may stand between the camera and a tile; the finger still places on the tile it points at.
TEST_F(PlacementTest, SceneryInFrontOfATileDoesNotCatchThePlacement) {
  game.Plan(1000);
  GameObject& rock = game.scene.CreateObject("Rock");
  rock.localPosition = game.Tile(1, 1).GetGameObject()->Position() + glm::vec3(0.0f, 1.5f, 0.0f);
  rock.AddComponent<platform::BoxCollider>();
  Buy(UnitTypes::INFANTRY, 1, 1);
  EXPECT_NE(UnitOn(1, 1), nullptr);
}

// An obstacle's rock, taller than its tile, hides part of the tile behind it from a ray through the scene, never
// from the finger: what counts is the top of the tile the finger points at.
TEST_F(PlacementTest, ATileBehindATallerOneIsTakenWhereItsTopIsPointedAt) {
  game.Plan(1000);
  auto& tall = *game.Tile(1, 2).GetGameObject()->GetComponent<platform::BoxCollider>();
  tall.size.y = 6.0f;
  tall.center.y = 3.0f;
  // The board is framed anew round the taller tile.
  game.Frames(1);
  const platform::Camera& camera = *platform::Camera::Main(game.scene);
  std::optional<std::pair<int, int>> hidden;
  for (const auto& [column, row] : std::vector<std::pair<int, int>>{{0, 2}, {2, 2}, {1, 1}, {1, 3}}) {
    platform::RaycastHit hit;
    const platform::Ray ray = camera.ScreenPointToRay(game.ScreenOf(column, row));
    if (game.scene.System<platform::Physics>().Raycast(ray, hit) && hit.collider == &tall) hidden = {column, row};
  }
  ASSERT_TRUE(hidden) << "no neighbour lies behind the tall tile";
  Buy(UnitTypes::INFANTRY, hidden->first, hidden->second);
  EXPECT_NE(UnitOn(hidden->first, hidden->second), nullptr);
}

// Tiles stand a little apart; a finger on the seam between two of them still buys on one.
TEST_F(PlacementTest, ADropOnTheSeamBetweenTwoFreeTilesBuysOnOneOfThem) {
  const std::pair<int, int> neighbours[] = {{1, 2}, {2, 1}};
  for (const auto& [column, row] : neighbours) {
    SCOPED_TRACE("tile (1, 1) and its neighbour (" + std::to_string(column) + ", " + std::to_string(row) + ")");
    game.Plan(1000);
    const glm::vec3 seam =
        (game.Tile(1, 1).GetGameObject()->Position() + game.Tile(column, row).GetGameObject()->Position()) * 0.5f;
    const glm::vec3 at = platform::Camera::Main(game.scene)->WorldToScreenPoint(seam);
    Buy(UnitTypes::INFANTRY, {glm::vec2(at.x, at.y)});
    EXPECT_TRUE(UnitOn(1, 1) || UnitOn(column, row)) << "nothing was bought on the seam";
  }
}

TEST_F(PlacementTest, APressThatBeganOverAUiXElementNeverTakesTheUnitBelowIt) {
  game.Plan(1000);
  Buy(UnitTypes::INFANTRY, 0, 2);
  GameObject* unit = UnitOn(0, 2);
  // A "UiX" element over the unit's tile; elements on other layers block nothing.
  GameObject& cover = game.scene.CreateObject("Cover", game.parts.battlefield.interface.canvas);
  cover.SetLayer(GameLayers::UIX);
  auto& rect = cover.AddComponent<platform::RectTransform>();
  // With both anchors in the corner the offsets are plain canvas positions, which gives a 40 by 40
  // square centred on the tile.
  rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
  rect.offsetMin = game.ScreenOf(0, 2) - glm::vec2(20.0f);
  rect.offsetMax = game.ScreenOf(0, 2) + glm::vec2(20.0f);
  cover.AddComponent<platform::Image>();
  game.Drag(game.ScreenOf(0, 2), {game.ScreenOf(2, 3)});
  EXPECT_EQ(UnitOn(0, 2), unit);
  EXPECT_EQ(UnitOn(2, 3), nullptr);
  EXPECT_TRUE(game.StandsOn(*unit, 0, 2));

  // The same element in the same place, with just its layer changed. The move now succeeds, which
  // shows that the layer, not the picture, blocked the press.
  cover.SetLayer(platform::Layers::UI);
  game.Drag(game.ScreenOf(0, 2), {game.ScreenOf(2, 3)});
  EXPECT_EQ(UnitOn(2, 3), unit);
}

TEST_F(PlacementTest, ATileWhoseOwnKindIsNotNormalNeverStartsAMove) {
  game.Plan(1000);
  Buy(UnitTypes::INFANTRY, 0, 2);
  GameObject* unit = UnitOn(0, 2);
  // Changed after the buy, since an obstacle tile would not have taken the unit. The path then
  // ends off the board, where a unit that had been picked up would be sold.
  game.Tile(0, 2).type = TileTypes::OBSTACLE;
  game.Drag(game.ScreenOf(0, 2), {game.ScreenOf(2, 3), OffTheBoard()});
  EXPECT_EQ(UnitOn(0, 2), unit);
  EXPECT_TRUE(unit->IsAlive());
  EXPECT_TRUE(game.StandsOn(*unit, 0, 2));
}

TEST_F(PlacementTest, ThePurchasePanelShowsThePricesAndHidesWhenTheBattleStarts) {
  // The prices are already filled in before a level is planned, while the panel itself is still
  // hidden.
  EXPECT_EQ(selection.txtInfantary->text, "100");
  EXPECT_EQ(selection.txtArcher->text, "150");
  EXPECT_EQ(selection.txtPikeman->text, "125");
  EXPECT_EQ(selection.txtCavalry->text, "175");
  EXPECT_FALSE(selection.pnlUnitSelection->ActiveSelf());
  game.Plan(1000);
  EXPECT_TRUE(selection.pnlUnitSelection->ActiveSelf());
  game.parts.battlefield.board.battleStateController->StartBattle();
  EXPECT_FALSE(selection.pnlUnitSelection->ActiveSelf());
  // Called directly, without planning another level, so the panel's return is due to this call
  // alone.
  selection.OnGoNextLevel();
  EXPECT_TRUE(selection.pnlUnitSelection->ActiveSelf());
}

// A free tile that obstacles wall in on four sides, as random levels may make them: the undead standing there and
// an elf bought there keep to their own tile until the battle starts.
TEST_F(PlacementTest, UnitsOnATileWalledInOnFourSidesStandOnItThroughThePlanning) {
  const std::vector<std::string> board = {".......", "..#....", ".#.#...", "..#....",
                                          "---#---", "--#i#--", "---#---", "-------"};
  game.Plan(testing_support::SketchLevel(board, 100));
  Buy(UnitTypes::INFANTRY, 2, 2);
  game.Frames(30);
  ASSERT_EQ(game.AllyCount(), 1u);
  ASSERT_EQ(game.desk.enemyUnits->ChildCount(), 1u);
  const auto offTile = [this](const GameObject& unit, int column, int row) {
    const glm::vec3 tile = game.Tile(column, row).GetGameObject()->Position();
    return glm::distance(glm::vec2(unit.Position().x, unit.Position().z), glm::vec2(tile.x, tile.z));
  };
  EXPECT_LT(offTile(game.desk.allyUnits->Child(0), 2, 2), 0.01f);
  EXPECT_LT(offTile(game.desk.enemyUnits->Child(0), 5, 3), 0.01f);
}

// The random levels where players saw it, by seed and the level's place among those made since the seed, with the
// free ally tile a player bought an infantry on where there was one.
TEST_F(PlacementTest, EveryUnitOfTheRandomLevelsPlayersReportedStandsOnItsTile) {
  struct Case {
    std::uint64_t seed;
    int made;
    int buyColumn = -1, buyRow = -1;
  };
  for (const Case& c : {Case{10, 10}, Case{11, 8}, Case{5, 11, 3, 3}}) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", random level " + std::to_string(c.made));
    platform::Random::Seed(c.seed);
    std::shared_ptr<TableData> level;
    for (int i = 0; i < c.made; ++i) level = game.parts.levelManager->CreateRandomLevel();
    game.Plan(level);
    if (c.buyColumn >= 0) Buy(UnitTypes::INFANTRY, c.buyColumn, c.buyRow);
    game.Frames(30);
    const auto offTile = [this](const GameObject& unit, int column, int row) {
      const glm::vec3 tile = game.Tile(column, row).GetGameObject()->Position();
      return glm::distance(glm::vec2(unit.Position().x, unit.Position().z), glm::vec2(tile.x, tile.z));
    };
    if (c.buyColumn >= 0) {
      ASSERT_EQ(game.AllyCount(), 1u);
      EXPECT_LT(offTile(game.desk.allyUnits->Child(0), c.buyColumn, c.buyRow), 0.01f) << "the infantry bought";
    }
    // The undead are made column by column, row by row, one for each enemy tile with a unit.
    std::size_t next = 0;
    for (int column = 0; column < 8; ++column)
      for (int row = 0; row < 7; ++row) {
        const TileData& tile =
            *level->tableData[static_cast<std::size_t>(column)]->columnData[static_cast<std::size_t>(row)];
        if (tile.teamType == TeamTypes::ONE || tile.tileType == TileTypes::OBSTACLE || tile.unitType == UnitTypes::NONE)
          continue;
        ASSERT_LT(next, game.desk.enemyUnits->ChildCount());
        EXPECT_LT(offTile(game.desk.enemyUnits->Child(next++), column, row), 0.01f)
            << "the undead of tile (" << column << ", " << row << ")";
      }
    EXPECT_EQ(next, game.desk.enemyUnits->ChildCount());
  }
}

}  // namespace
