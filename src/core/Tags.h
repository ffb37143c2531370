// The tags by which the game's parts find each other in the scene, as constants, so a misspelt one does not compile.
#pragma once

class Tags {
 public:
  Tags() = delete;

  static constexpr char CANVAS[] = "Canvas";
  static constexpr char MAIN_CAMERA[] = "MainCamera";
  static constexpr char DESK_MANAGER[] = "DeskManager";
  static constexpr char LEVEL_MANAGER[] = "LevelManager";
  static constexpr char GOLD_MANAGER[] = "GoldManager";
  static constexpr char DUMMY_UNIT_CREATION[] = "DummyUnitCreation";
  static constexpr char ALLY_UNITS[] = "AllyUnits";
  static constexpr char ENEMY_UNITS[] = "EnemyUnits";
  static constexpr char DESTROYED_UNITS[] = "DestroyedUnits";
  static constexpr char UNIT[] = "Unit";
  static constexpr char TILE[] = "Tile";
  static constexpr char DAMAGE_CUBE[] = "DamageCube";
  static constexpr char ARROW[] = "Arrow";
  static constexpr char UNIT_INFO_CARD[] = "UnitInfoCard";
};
