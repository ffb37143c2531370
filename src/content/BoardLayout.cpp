/*
 * Builds the board and the battle state controller as two root objects and connects them with the
 * interface and the unit templates. Both objects are kept inactive while their components get
 * their references and are then switched on, the board first. The placement highlight is added by
 * a separate call, once there is a hand that carries units.
 */
#include "content/BoardLayout.h"

#include <glm/common.hpp>
#include <string>

#include "battle/BattleStateController.h"
#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "board/ClearUnits.h"
#include "board/DeskManager.h"
#include "board/DummyUnitCreation.h"
#include "board/PlacementHighlight.h"
#include "board/UnitTile.h"
#include "content/Palette.h"
#include "core/Tags.h"
#include "economy/UIGold.h"
#include "economy/WarningManager.h"
#include "platform/BoxCollider.h"
#include "platform/Visual.h"

namespace content {

namespace {

using platform::GameObject;

// A tile's top lies at its object's height, so units placed on a tile stand on it.
GameObject& BuildTile(platform::Scene& scene, std::string name, TileTypes type, const glm::vec4& colour, float height) {
  // A template, not a tile on the board: the desk manager gets it as the pattern for its tiles.
  GameObject& tile = scene.CreateTemplate(std::move(name));
  tile.SetTag(Tags::TILE);
  auto& box = tile.AddComponent<platform::BoxCollider>();
  box.size = {BoardLayout::TILE_SIZE, height, BoardLayout::TILE_SIZE};
  // Lowers the box so that its underside is at -0.2 for any height. A plain tile, 0.2 high, has
  // its centre at -0.1 and its top at 0; an obstacle, 1.0 high, has its centre at 0.3 and its top
  // at 0.8.
  box.center = {0.0f, height / 2.0f - BoardLayout::TILE_THICKNESS, 0.0f};
  auto& visual = tile.AddComponent<platform::Visual>();
  visual.mesh = type == TileTypes::OBSTACLE ? "obstacle" : "tile";
  visual.colour = colour;
  tile.AddComponent<UnitTile>().type = type;
  return tile;
}

// The three containers differ in name and tag alone; each gets its own ClearUnits.
GameObject& BuildContainer(platform::Scene& scene, GameObject& parent, std::string name, std::string tag) {
  GameObject& container = scene.CreateObject(std::move(name), &parent);
  container.SetTag(std::move(tag));
  container.AddComponent<ClearUnits>();
  return container;
}

}  // namespace

BoardParts BoardLayout::Build(platform::Scene& scene, const InterfaceParts& interface,
                              const std::vector<UnitStatistics>& statistics) {
  BoardParts parts;
  // Comes first, because the desk manager takes its eight unit templates from this set.
  parts.units = UnitTemplates::Build(scene, statistics);

  GameObject& board = scene.CreateObject("Board");
  // Inactive until the end, so that DeskManager does not wake with empty fields.
  board.SetActive(false);
  board.SetTag(Tags::DESK_MANAGER);
  auto& desk = board.AddComponent<DeskManager>();
  parts.deskManager = &desk;
  desk.tileParent = scene.CreateObject("Tiles", &board);
  desk.allyUnits = BuildContainer(scene, board, "AllyUnits", Tags::ALLY_UNITS);
  desk.enemyUnits = BuildContainer(scene, board, "EnemyUnits", Tags::ENEMY_UNITS);
  desk.destroyedUnits = BuildContainer(scene, board, "DestroyedUnits", Tags::DESTROYED_UNITS);
  // The side colours are read now and stored in the templates, so a later change of sides does not
  // reach them by itself.
  desk.tileAlly = BuildTile(scene, "TileAlly", TileTypes::NORMAL, Palette::CurrentSides().allyTile, TILE_THICKNESS);
  desk.tileEnemy = BuildTile(scene, "TileEnemy", TileTypes::NORMAL, Palette::CurrentSides().enemyTile, TILE_THICKNESS);
  // Taller than a unit can climb, so the walkable board goes round it.
  desk.tileObstaclePrefab = BuildTile(scene, "TileObstacle", TileTypes::OBSTACLE, Palette::OBSTACLE, 1.0f);
  desk.uiGold = interface.uiGold;
  desk.warningManager = interface.warningManager;
  const UnitTemplateSet& units = parts.units;
  desk.infantryElf = units.infantryElf;
  desk.archerElf = units.archerElf;
  desk.cavalryElf = units.cavalryElf;
  desk.pikemanElf = units.pikemanElf;
  desk.infantryUndead = units.infantryUndead;
  desk.archerUndead = units.archerUndead;
  desk.cavalryUndead = units.cavalryUndead;
  desk.pikemanUndead = units.pikemanUndead;

  GameObject& battle = scene.CreateObject("BattleState");
  battle.SetActive(false);
  battle.AddComponent<BattleState::Subjects::BattleStateStartSubject>();
  battle.AddComponent<BattleState::Subjects::BattleStateEndSubject>();
  auto& controller = battle.AddComponent<BattleState::BattleStateController>();
  controller.deskManager = desk;
  parts.battleStateController = &controller;

  // The board goes first: the controller refers to the desk manager and should find it awake.
  board.SetActive(true);
  battle.SetActive(true);
  return parts;
}

void BoardLayout::AddPlacementHighlight(platform::Scene& scene, DeskManager& desk, DummyUnitCreation& hand) {
  auto& highlight = scene.CreateObject("PlacementHighlight").AddComponent<PlacementHighlight>();
  highlight.deskManager = desk;
  highlight.dummyUnitCreation = hand;
  // Lighter than the ally tiles, and the tile under the finger brighter still and warm: apart by lightness as well
  // as by hue.
  const glm::vec4 tile = Palette::CurrentSides().allyTile;
  // Moves each channel 0.6 of the way to white: 0.5 becomes 0.5 * 0.4 + 0.6 = 0.8, and an alpha of
  // 1 stays 1.
  highlight.freeColour = glm::mix(tile, glm::vec4(1.0f), 0.6f);
  highlight.targetColour = {1.25f, 1.12f, 0.55f, 1.0f};
  highlight.othersShade = 0.75f;
}

}  // namespace content
