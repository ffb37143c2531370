// One tile of the board: its own kind, the level's record of it, and the player's unit standing on it.
#pragma once

#include <memory>

#include "core/TileData.h"
#include "core/TileTypes.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class UnitTile : public platform::Component {
 public:
  TileTypes type = TileTypes::NORMAL;  // set on the tile templates, not taken from the record
  platform::Ref<platform::GameObject> unit;
  std::shared_ptr<TileData> tileData;
  bool isEnemy = false;

  void SetTileData(std::shared_ptr<TileData> data) { tileData = std::move(data); }

  void VisitReferences(platform::RefVisitor& visit) override { visit(unit); }
};
