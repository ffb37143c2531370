// The player's wallet of blue gold: the count on screen and the two ways to change it, with and without saving.
#pragma once

#include <cstdint>
#include <memory>

#include "core/GameData.h"
#include "core/ILoadData.h"
#include "platform/Component.h"
#include "platform/Text.h"

namespace VoGameData {
class GameDataController;
}

class GoldManager final : public platform::Component, public VoGameData::Interfaces::ILoadData {
 public:
  platform::Ref<VoGameData::GameDataController> gameDataController;
  platform::Ref<platform::Text> txtBlueGold;
  // What the text shows; behind the record while coins of a collect effect are still flying.
  int32_t blueGold = 0;
  std::shared_ptr<VoGameData::GameData> gameData;

  void OnEnable() override;
  void OnDisable() override;
  void OnLoadData(std::shared_ptr<VoGameData::GameData> gd) override;

  // The record changes by the same amount rather than taking the count, so coins still in flight, which the
  // record already holds, are not lost from the save.
  void AddBlueGold(int amount);
  void AddBlueGoldForUI(int amount);

  void VisitReferences(platform::RefVisitor& visit) override { visit(gameDataController)(txtBlueGold); }

 private:
  void ShowBlueGold();
};
