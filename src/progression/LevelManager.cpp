#include "progression/LevelManager.h"

#include "core/GameDataLoadSubject.h"
#include "core/LevelText.h"
#include "platform/Log.h"

using VoGameData::Subjects::GameDataLoadSubject;

void LevelManager::OnCreate() { tables = GenerateTableData(isAutoLevel ? autoLevels : levels); }

void LevelManager::OnEnable() { GameDataLoadSubject::onLoadData.Join({this, &ILoadData::OnLoadData}); }

void LevelManager::OnDisable() { GameDataLoadSubject::onLoadData.Leave({this, &ILoadData::OnLoadData}); }

void LevelManager::OnLoadData(std::shared_ptr<VoGameData::GameData> gd) {
  gameData = std::move(gd);
  platform::Log::Info("Levels loaded");
}

std::vector<std::shared_ptr<TableData>> LevelManager::GenerateTableData(const std::vector<std::string>& texts) const {
  std::vector<std::shared_ptr<TableData>> result;
  result.reserve(texts.size());
  for (const auto& text : texts) result.push_back(LevelText::Parse(text));
  return result;
}
