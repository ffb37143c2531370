// Keeps the level list built from the level texts and hears the loaded progress.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/ILoadData.h"
#include "core/TableData.h"
#include "platform/Component.h"

class LevelManager final : public platform::Component, public VoGameData::Interfaces::ILoadData {
 public:
  bool isAutoLevel = false;
  std::vector<std::string> levels;
  std::vector<std::string> autoLevels;
  std::vector<std::shared_ptr<TableData>> tables;
  int currentLevelIndex = 0;
  std::shared_ptr<VoGameData::GameData> gameData;

  // Builds the level list from the chosen texts.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLoadData(std::shared_ptr<VoGameData::GameData> gd) override;

  // One new record per text, in the order of the texts.
  std::vector<std::shared_ptr<TableData>> GenerateTableData(const std::vector<std::string>& texts) const;
};
